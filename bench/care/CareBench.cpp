// What the bath asks of the engine every frame while a finger rubs: a scratch-mask stroke over the
// cat's picture, and the bath cat's skeleton posed; and what a bath start costs: a cat's pictures.
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchMask.h"
#include "game/care/BathCatPictures.h"

using namespace engine;

namespace {

// One frame of rubbing: a 40-pixel stroke of a 55-unit brush over the 440 x 470 fur.
void BM_ScratchMaskStroke(benchmark::State& state) {
    FrameLoop::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("Mask", canvas);
    auto* r = g->AddComponent<RectTransform>();
    r->sizeDelta = {440, 470};
    auto* mask = g->AddComponent<ScratchMask>();
    mask->sprite = BathCatPictures::Of(1).hair;
    mask->brushRadius = 55.0f;
    float x = -200.0f, dir = 40.0f;
    for (auto _ : state) {
        if (x + dir > 200.0f || x + dir < -200.0f) {
            dir = -dir;
            mask->SetAll(false);
        }
        mask->Stroke({x, 0.0f}, {x + dir, 10.0f});
        x += dir;
        benchmark::DoNotOptimize(mask->erasedShare());
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_ScratchMaskStroke);

// One frame of the bath cat's wash animation, cross-fading now and then.
void BM_SkeletonFrame(benchmark::State& state) {
    FrameLoop::Reset();
    auto data = SkeletonData::Load("Skeletons/BathCat");
    if (!data) {
        state.SkipWithError("Skeletons/BathCat is missing");
        return;
    }
    GameObject* cat = GameObject::Create("cat");
    auto* player = cat->AddComponent<SkeletonAnimation>();
    player->skeleton = data;
    player->Play("xizao1", 0);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) player->Play(frame % 240 ? "xizao2" : "xizao1", 0);
        FrameLoop::Step(1.0f / 60.0f);
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_SkeletonFrame);

// Drawing one cat's bath pictures (done once per cat and process).
void BM_BathCatPictures(benchmark::State& state) {
    int id = 1000;
    for (auto _ : state) benchmark::DoNotOptimize(BathCatPictures::Of(++id).body);
}
BENCHMARK(BM_BathCatPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
