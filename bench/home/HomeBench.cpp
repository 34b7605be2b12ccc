// The house: its start-up (scene, tables, record top-up, items, cats, nav mesh) and one frame of a
// lived-in house (six cats, every item unpacked), on the null renderer. The store file goes to a
// folder "home-bench-prefs" in the working directory.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "LivedInHouse.h"

#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/home/RubbishManager.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::current_path() / "home-bench-prefs";
constexpr float kFrame = 1.0f / 60.0f;

void LivedInHouse() {
    std::filesystem::remove_all(kFolder);
    engine::PreferenceStore::SetDefaultPath((kFolder / "prefs.sqlite3").string());
    WriteLivedInHouse();
}

void SetUp() {
    static bool once = false;
    if (!once) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::RegisterRenderComponents();
        RegisterHomeComponents();
        RegisterCatComponents();
        engine::InstallSceneDocumentLoader();
        once = true;
    }
    engine::Random::Seed(5);
    LivedInHouse();
    engine::RenderSystem::Init(engine::RenderBackend::Null, 1334, 750);  // as a headless run has it
}

void TearDown() {
    engine::RenderSystem::Shutdown();
    engine::FrameLoop::Reset();
    PlayerDataManager::Reset();
    engine::PreferenceStore::SetDefaultPath("");
    std::filesystem::remove_all(kFolder);
}

void BM_HomeStartUp(benchmark::State& state) {
    SetUp();
    for (auto _ : state) {
        engine::FrameLoop::Reset();
        engine::SceneManager::LoadScene("Home");
        engine::FrameLoop::Step(kFrame);  // the manager's start-up runs in the first frame
        engine::NavMesh::EnsureBuilt();
        if (!GameManager::getInstance() || GameManager::getInstance()->cats.size() != 6)
            state.SkipWithError("the house did not start with six cats");
    }
    TearDown();
}
BENCHMARK(BM_HomeStartUp)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
    SetUp();
    engine::SceneManager::LoadScene("Home");
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);  // cats up and walking
    int builds = engine::NavMesh::BuildCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.SetLabel(std::to_string(engine::NavMesh::BuildCount() - builds) + " nav mesh rebuilds");
    TearDown();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

// A frame of the lived-in house with `n` pieces of rubbish lying about (each a fixed collider the cats'
// and the pointer's physics meet): the cost should grow with the pieces, not with their pairs.
void BM_HomeFrameWithRubbish(benchmark::State& state) {
    SetUp();
    engine::SceneManager::LoadScene("Home");
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);
    auto* rubbish = RubbishManager::getInstance();
    if (!rubbish) {
        state.SkipWithError("the house has no rubbish manager");
        TearDown();
        return;
    }
    for (int tries = 0; tries < 2 * state.range(0) && static_cast<int>(rubbish->Pieces().size()) < state.range(0);
         ++tries)
        rubbish->RubbishBuilder();
    if (static_cast<int>(rubbish->Pieces().size()) < state.range(0)) {
        state.SkipWithError("the rubbish could not be made");
        TearDown();
        return;
    }
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(kFrame);
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["pieces"] = static_cast<double>(rubbish->Pieces().size());
    TearDown();
}
BENCHMARK(BM_HomeFrameWithRubbish)->Arg(8)->Arg(512)->Unit(benchmark::kMicrosecond);

// An hour of the lived-in house with nobody playing, in one-second frames (the steps a simulation or
// the soak test takes; physics keeps to its cap of fixed steps a frame).
void BM_HomeSimulatedHour(benchmark::State& state) {
    SetUp();
    engine::SceneManager::LoadScene("Home");
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);
    for (auto _ : state) engine::FrameLoop::RunFrames(3600, 1.0f);
    if (GameManager::getInstance()->cats.size() != 6) state.SkipWithError("the house lost its cats");
    TearDown();
}
BENCHMARK(BM_HomeSimulatedHour)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
