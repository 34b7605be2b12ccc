// Cost of the cats: building one from its prefab, and a frame of the house with many cats living.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiComponents.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/CoinManager.h"
#include "game/home/RegisterHomeComponents.h"

namespace {

// A house with a floor and no cats, on a fresh record in a temporary folder.
class BenchHouse {
public:
    BenchHouse() {
        char pattern[] = "/tmp/purrhaven-cats-bench-XXXXXX";
        // mkdtemp writes the folder's name over the X's, so the pattern must be a writable array;
        // each house gets a folder of its own.
        dir_ = mkdtemp(pattern);
        engine::FrameLoop::Reset();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        engine::PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-05-01 12:00:00"));
        // From the fixed noon start the wall clock moves on with the frames stepped, not with the
        // real time the benchmark takes.
        engine::FrameLoop::SetWallClockFollowsGameTime(true);
        engine::Random::Seed(1);
        // The benchmark library may call a benchmark function several times while it looks for an
        // iteration count, and each call builds a new house; the component types are registered
        // once per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::RegisterRenderComponents();
            engine::RegisterUiComponents();
            RegisterHomeComponents();
            RegisterCatComponents();
        }
        PlayerDataManager::Reset();
        PlayerData& player = PlayerDataManager::playerData();
        player.catData.clear();
        for (int id = 1; id <= 6; ++id) player.catData[id].Id = id;
        player.catNum = 6;
        engine::GameObject* root = engine::GameObject::Create("Home");
        house = engine::GameObject::Create("GameManager", root)->AddComponent<GameManager>();
        house->gameObject()->AddComponent<CoinManager>();
        // Four corners of the floor: x from -6.5 to 10 and z from -2.8 to 2.2, which takes in each
        // spot the benchmarks below put a cat at.
        for (glm::vec3 corner : {glm::vec3(-6.5f, 0, -2.8f), glm::vec3(10, 0, -2.8f), glm::vec3(10, 0, 2.2f),
                                 glm::vec3(-6.5f, 0, 2.2f)}) {
            engine::GameObject* marker = engine::GameObject::Create("scope", root);
            marker->transform().SetPosition(corner);
            house->scopePoint.push_back(&marker->transform());
        }
        engine::RenderSystem::Init(engine::RenderBackend::Null, 1334, 750);  // as a headless run has it
        engine::FrameLoop::Step(1.0f / 60.0f);
    }
    ~BenchHouse() {
        engine::RenderSystem::Shutdown();
        engine::FrameLoop::Reset();
        PlayerDataManager::Reset();
        // The default path is cleared before the folder is deleted, so it doesn't go on naming a
        // file in a folder that is gone.
        engine::PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }
    // Fills the record of cat `id` and has the house build the cat from it. Odd ids get grow state
    // 1 and even ids 0, and the needs are stamped with the clock's present minute. A second call
    // with the same id writes over the same record.
    CatController* Build(int id, glm::vec3 pos) {
        CatSave& record = PlayerDataManager::playerData().catData[id];
        record.unlock = true;
        record.growState = id % 2;
        record.EagerValues = std::vector<int>{800, 800, 0, 0, 0};
        record.lastEagerDt = engine::WallClock::Now().ToMinuteString();
        return house->CatBuilder(record, pos);
    }

    GameManager* house = nullptr;

private:
    std::filesystem::path dir_;
};

// Taking the cat off the house's list and destroying it are inside the timed loop, so the figure
// covers a build and a teardown. The cat leaves the list first, so the list doesn't keep a
// destroyed cat and id 2 is free for the next round.
void BM_BuildCat(benchmark::State& state) {
    BenchHouse world;
    for (auto _ : state) {
        CatController* cat = world.Build(2, {0, 0, 0});
        benchmark::DoNotOptimize(cat);
        world.house->cats.Remove(2);
        engine::Object::DestroyImmediate(cat->gameObject());
    }
}
BENCHMARK(BM_BuildCat)->Unit(benchmark::kMicrosecond);

// One frame of game time with `n` cats idling, walking and advancing their needs (null renderer).
void BM_HouseFrame(benchmark::State& state) {
    BenchHouse world;
    int n = static_cast<int>(state.range(0));
    // Ids repeat every six cats, so 24 cats share six records. The cats are spread evenly along x
    // and over three rows in z: with n = 6, x runs from -5 to about 6.7 and z goes -1, 0, 1, -1,
    // 0, 1.
    for (int i = 0; i < n; ++i) world.Build(1 + i % 6, {-5.0f + 14.0f * i / n, 0, -1.0f + (i % 3)});
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(1.0f / 60.0f);  // the cats settle into their lives
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    // Counts one item per cat and frame, so the rates for 6, 24 and 48 cats can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HouseFrame)->Arg(6)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace
