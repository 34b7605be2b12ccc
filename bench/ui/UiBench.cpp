// One interface frame: 60 images and 20 lines of text laid out, updated and submitted as draw calls.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Build creates the canvas with its images and texts and keeps plain pointers to them here, so
// that a benchmark can change them between frames. Both benchmarks step a frame, read the number
// of pending draw calls and then clear the batch. The pointers do not own anything and must not be
// used after FrameLoop::Reset.
struct Screen {
    std::vector<RectTransform*> images;
    std::vector<Text*> texts;
};

Screen Build() {
    FrameLoop::Reset();
    UIBatch::Clear();
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto atlas = Sprite::FromTexture(std::make_shared<Texture>(64, 64), "atlas");
    Screen s;
    for (int i = 0; i < 60; ++i) {
        auto* g = GameObject::Create("Image" + std::to_string(i), root);
        auto* r = g->AddComponent<RectTransform>();
        r->sizeDelta = {60, 60};
        // Ten columns by six rows: image 59 lands at x 280, y 150. The row relies on integer
        // division.
        r->SetAnchoredPosition({(i % 10) * 70.0f - 350, (i / 10) * 70.0f - 200});
        auto* image = g->AddComponent<Image>();
        // Every third image has no sprite, so 40 of the 60 share the atlas and 20 go without.
        if (i % 3 != 0) image->sprite = atlas;
        if (i % 5 == 0) g->AddComponent<Button>();
        s.images.push_back(r);
    }
    for (int i = 0; i < 20; ++i) {
        auto* g = GameObject::Create("Text" + std::to_string(i), root);
        auto* r = g->AddComponent<RectTransform>();
        r->sizeDelta = {600, 40};
        r->SetAnchoredPosition({0, i * 36.0f - 360});
        auto* t = g->AddComponent<Text>();
        t->fontSize = 28;
        t->text = i % 2 ? "Coins X <size=40>" + std::to_string(i * 10) + "</size>"
                        : "每日奖励 第" + std::to_string(i) + "天";
        s.texts.push_back(t);
    }
    FrameLoop::Step(1.0f / 60.0f);  // glyphs rendered into the atlas once
    // The draw calls of the warm-up frame must not be counted in the first timed one.
    UIBatch::Clear();
    return s;
}

// Nothing changes between frames: layout, meshes (texts cached) and submission.
void BM_InterfaceFrameStatic(benchmark::State& state) {
    Screen s = Build();
    for (auto _ : state) {
        FrameLoop::Step(1.0f / 60.0f);
        // Read before the clear, while the frame's draw calls are still there.
        benchmark::DoNotOptimize(UIBatch::Pending().size());
        UIBatch::Clear();
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_InterfaceFrameStatic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every image moves and one counter text changes each frame.
void BM_InterfaceFrameUpdating(benchmark::State& state) {
    Screen s = Build();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Runs from -10 to 9, which shifts the images by -1.0 to 0.9 a frame; frame 1 gives -9 and
        // so a shift of -0.9.
        float dx = static_cast<float>(frame % 20) - 10.0f;
        for (auto* r : s.images) r->SetAnchoredPosition(r->anchoredPosition() + glm::vec2(dx * 0.1f, 0));
        // The remainder keeps the number to three digits at most, so the text's length stays
        // bounded however long the run is.
        s.texts[1]->text = "Coins X <size=40>" + std::to_string(frame % 1000) + "</size>";
        FrameLoop::Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(UIBatch::Pending().size());
        UIBatch::Clear();
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_InterfaceFrameUpdating)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
}  // namespace
