// Cost of the audio frame hook with many sources, of loading clips, and of synthesising the sound set.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

#include "SoundRecipe.h"
#include "SoundSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// Puts the sources on a circle of radius 20 around the origin, spaced one radian apart: source 0
// is at (0, 0, 20). That is inside the rolloff distance of 30. All sources share one clip and
// loop, so they keep playing however many frames are run.
void PlaceSources(int count, std::shared_ptr<AudioClip> clip) {
    GameObject::Create("camera")->AddComponent<AudioListener>();
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("s" + std::to_string(i));
        g->transform().SetPosition({std::sin(i) * 20, 0, std::cos(i) * 20});
        auto* s = g->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->spatialBlend = 1;
        s->rolloff.mode = AudioRolloff::Mode::Linear;
        s->rolloff.maxDistance = 30;
        s->Play();
    }
}

// One frame with N looping 3D sources; range(1) = 0 silent, 1 the dummy mixer.
void BM_FrameWithSources(benchmark::State& state) {
    // Objects and the device left by an earlier benchmark are cleared first, since the mode is
    // chosen when the device is opened.
    FrameLoop::Reset();
    AudioDevice::Close();
    AudioMode mode = AudioDevice::Open({.headless = state.range(1) == 1, .silent = state.range(1) == 0});
    PlaceSources(static_cast<int>(state.range(0)), AudioClip::Load("Sounds/海浪声"));
    for (auto _ : state) FrameLoop::Step(1.0f / 60.0f);
    // The label follows the mode that Open returned, not the one requested.
    state.SetLabel(mode == AudioMode::Dummy ? "dummy mixer" : "silent");
    FrameLoop::Reset();
    AudioDevice::Close();
}
// Three source counts times two modes give six runs.
BENCHMARK(BM_FrameWithSources)->ArgsProduct({{1, 32, 256}, {0, 1}});

// Argument 0 loads the click sound and 1 the background music; the label shows which.
void BM_LoadClip(benchmark::State& state) {
    const char* name = state.range(0) == 0 ? "Sounds/CommonClick" : "Sounds/Main_BGM";
    for (auto _ : state) benchmark::DoNotOptimize(AudioClip::Load(name));
    state.SetLabel(name);
}
BENCHMARK(BM_LoadClip)->Arg(0)->Arg(1);

// Reading and parsing the recipes stays outside the timed loop, so only rendering is measured.
void BM_SynthesiseWholeSet(benchmark::State& state) {
    std::ifstream in(PURRHAVEN_SOUND_RECIPES);
    auto recipes = ParseRecipes(nlohmann::json::parse(in));
    SoundSynth synth;
    size_t samples = 0;
    for (auto _ : state) {
        // Starts again on each pass, so the counter describes one whole set, not the sum of all
        // passes.
        samples = 0;
        for (auto& r : recipes) samples += synth.Render(r).size();
    }
    // Counts two bytes per sample: 500,000 samples are reported as 1 MB.
    state.counters["MB"] = samples * 2 / 1e6;
}
BENCHMARK(BM_SynthesiseWholeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
