// Frame time of a busy home-sized scene at the reference resolution: 300 lit primitives, 60 interface
// quads and 20 text-like textured quads, offscreen on this machine's GL (llvmpipe here) and with the
// null backend; and offscreen once more with a screen effect of the light shafts' shape (the image
// through six full-screen blits: threshold, two blurs there and back, combine). Reports the median
// frame in milliseconds as the counter "median_ms".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIBatch.h"

using namespace engine;

namespace {
// Six blits, as many as the light shafts make with two blur iterations.
struct SixBlits : ImageEffect {
    // One blit brings the image into `a`, each of the two rounds goes to `b` and back, and one
    // blit writes the result out: 1 + 2 * 2 + 1 = 6. Each round ends in `a`, which is why the last
    // blit reads from there.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        auto a = Graphics::GetTemporary(source.width(), source.height());
        auto b = Graphics::GetTemporary(source.width(), source.height());
        Graphics::Blit(source, a.get());
        for (int i = 0; i < 2; ++i) {
            Graphics::Blit(*a, b.get());
            Graphics::Blit(*b, a.get());
        }
        Graphics::Blit(*a, destination);
        Graphics::ReleaseTemporary(a);
        Graphics::ReleaseTemporary(b);
    }
};

// Fills the empty world with a camera, a light and 300 props; `effect` puts the six blits on the
// camera's own object.
void BuildScene(bool effect) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 8, -22};
    cam->transform().LookAt({0, 0, 0});
    cam->AddComponent<Camera>();
    if (effect) cam->AddComponent<SixBlits>();
    GameObject* light = GameObject::Create("light");
    light->transform().SetEulerAngles({50, -30, 0});
    light->AddComponent<Light>();

    std::shared_ptr<Mesh> meshes[] = {Mesh::Box(), Mesh::Sphere(), Mesh::Capsule(0.4f, 1.4f),
                                      Mesh::Cylinder(0.4f, 1.0f)};
    std::vector<std::shared_ptr<Material>> materials;
    // Eight colours, from (0.3, 0.9, 0.5) to about (0.86, 0.2, 0.5), shared by the props instead
    // of a material for each.
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<Material>(ShaderKind::Lit);
        m->SetColor({0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, 1.0f});
        materials.push_back(m);
    }
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("prop");
        // Twenty props to a row and fifteen rows, 1.6 apart: the integer division i / 20 picks the
        // row. Prop 299 is in column 19 of row 14, at x = 15.4 and z = 12.4.
        g->transform().localPosition = {static_cast<float>(i % 20) * 1.6f - 15.0f, 0.5f,
                                        static_cast<float>(i / 20) * 1.6f - 10.0f};
        auto* r = MeshRenderer::AddTo(g, meshes[i % 4], glm::vec4(1));
        // Takes the place of the plain white look given above. As 4 divides 8, material k is only
        // ever paired with mesh k % 4, so the scene has eight mesh and material pairs, not 32.
        r->SetSharedMaterial(materials[i % materials.size()]);
    }
}

// A rectangle from `lo` to `lo + size` showing the whole texture, as two triangles that share the
// diagonal from corner 0 to corner 2.
UIDrawCall Quad(glm::vec2 lo, glm::vec2 size, glm::vec4 color, std::shared_ptr<Texture> texture) {
    UIDrawCall call;
    call.texture = std::move(texture);
    glm::vec2 hi = lo + size;
    call.vertices = {{{lo.x, lo.y, 0}, {0, 0}, color},
                     {{hi.x, lo.y, 0}, {1, 0}, color},
                     {{hi.x, hi.y, 0}, {1, 1}, color},
                     {{lo.x, hi.y, 0}, {0, 1}, color}};
    call.indices = {0, 1, 2, 0, 2, 3};
    return call;
}

// Panels fill 12 columns by 5 rows, down to y = 360; the text quads start at y = 420 in 5 columns
// by 4 rows and end at x = 1260, y = 670. Nothing overlaps or leaves the 1334 x 750 screen.
void SubmitInterface(const std::shared_ptr<Texture>& panel, const std::shared_ptr<Texture>& glyphs) {
    for (int i = 0; i < 60; ++i)
        UIBatch::Submit(
            Quad({20.0f + (i % 12) * 105.0f, 20.0f + (i / 12) * 70.0f}, {96, 60}, {1, 1, 1, 0.9f}, panel));
    for (int i = 0; i < 20; ++i)
        UIBatch::Submit(Quad({40.0f + (i % 5) * 250.0f, 420.0f + (i / 5) * 70.0f}, {220, 40},
                             {0.2f, 0.1f, 0.0f, 1}, glyphs));
}

// Shared body of the three benchmarks: they differ only in the backend and the screen effect. When
// the renderer cannot start, it returns before a scene is built.
void RenderScene(benchmark::State& state, RenderBackend backend, bool effect = false) {
    FrameLoop::Reset();
    if (!RenderSystem::Init(backend, 1334, 750)) {
        state.SkipWithError("the renderer cannot start on this machine");
        return;
    }
    BuildScene(effect);
    auto panel = std::make_shared<Texture>(64, 64);
    panel->Fill({240, 220, 180, 255});
    auto glyphs = std::make_shared<Texture>(256, 64);  // stands in for a text atlas: mostly transparent
    glyphs->Fill({255, 255, 255, 0});
    // Every third column is opaque over rows 10 to 53: 86 columns of 44 pixels, about 23% of the
    // texture.
    for (int x = 0; x < 256; x += 3)
        for (int y = 10; y < 54; ++y) glyphs->SetPixel(x, y, {255, 255, 255, 255});
    for (int i = 0; i < 3; ++i) {  // uploads and first-use costs out of the way
        SubmitInterface(panel, glyphs);
        RenderSystem::RenderFrame();
    }
    // Lets the warm-up frames finish, so the first timed frame doesn't wait for their work.
    RenderSystem::WaitForGpu();
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SubmitInterface(panel, glyphs);
        RenderSystem::RenderFrame();
        // Drawing may still be queued when RenderFrame returns; the wait puts the GPU's share
        // inside the measured time.
        RenderSystem::WaitForGpu();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    // With an even count this is the upper of the two middle frames: of 4 frames, the third
    // fastest. No frames gives 0 instead of a read past the end.
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["draw_items"] = RenderSystem::lastFrameStats().drawItems;
    RenderSystem::Shutdown();
    FrameLoop::Reset();
}

void BM_FrameOffscreenGL(benchmark::State& state) {
    RenderScene(state, RenderBackend::Offscreen);
}
void BM_FrameOffscreenGLWithScreenEffect(benchmark::State& state) {
    RenderScene(state, RenderBackend::Offscreen, true);
}
void BM_FrameNullBackend(benchmark::State& state) {
    RenderScene(state, RenderBackend::Null);
}
}  // namespace

BENCHMARK(BM_FrameOffscreenGL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameOffscreenGLWithScreenEffect)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Microseconds apply to the library's own time column; the counter "median_ms" stays in
// milliseconds here too.
BENCHMARK(BM_FrameNullBackend)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
