// Loading the shipped tables and tuning records (target: at most 10 ms for all of them together).
#include <benchmark/benchmark.h>

#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatBathSpriteInfo.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/CatSpriteInfo.h"
#include "game/foundation/ClipClassifyExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/DataValidator.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/foundation/GameDataManager.h"
#include "game/foundation/GameStaticData.h"
#include "game/foundation/LevelRewaradExcelData.h"
#include "game/foundation/WP_CatInfoExcelData.h"

namespace {

// Load fetches one asset by its type and counts it, and BM_LoadEveryTable calls it for eighteen
// types in each iteration, so one iteration's time can be held directly against the target. The
// other two benchmarks time the check of the game data and the building of one weight list. Load
// and the data check throw on bad data, so a broken table stops the run instead of giving a
// figure.
template <class T>
void Load(size_t& assets) {
    auto asset = DataAssetManager::LoadAsset<T>();
    // The name is wrapped in a std::string so that the plus joins text.
    if (!asset) throw std::runtime_error(std::string(T::AssetName) + " did not load");
    benchmark::DoNotOptimize(asset.get());
    assets += 1;
}

void BM_LoadEveryTable(benchmark::State& state) {
    for (auto _ : state) {
        // Counted afresh in each iteration, so the reported value is 18 however many iterations
        // run.
        size_t assets = 0;
        Load<CatBaseInfoExcelData>(assets);
        Load<CatNumRuleExcelData>(assets);
        Load<CatDressExcelData>(assets);
        Load<CatMaterialExcelData>(assets);
        Load<CatAnimationExcelData>(assets);
        Load<IdleClipWeightDataExcelData>(assets);
        Load<ClickClipWeightDataExcelData>(assets);
        Load<NavgateWeightExcelData>(assets);
        Load<ClipCorrespondenceExcelData>(assets);
        Load<InteractableItemExcelData>(assets);
        Load<DecorateItemInfoExcelData>(assets);
        Load<WP_CatInfoExcelData>(assets);
        Load<LevelRewaradExcelData>(assets);
        Load<ClipClassifyExcelData>(assets);
        Load<SleepClipDataExcelData>(assets);
        Load<GameStaticData>(assets);
        Load<CatSpriteInfo>(assets);
        Load<CatBathSpriteInfo>(assets);
        // A plain counter keeps the last value written; it is not summed over the iterations.
        state.counters["assets"] = static_cast<double>(assets);
    }
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ValidateGameData(benchmark::State& state) {
    for (auto _ : state) {
        auto problems = ValidateGameData();
        // Only the first problem is reported, and front() is valid here because the list is known
        // not to be empty.
        if (!problems.empty()) throw std::runtime_error(FormatProblem(problems.front()));
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_ValidateGameData)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The weight list a cat rebuilds every time it chooses an idle clip.
void BM_GetIdleWeightList(benchmark::State& state) {
    // Made once outside the loop, so that its construction is not part of the time.
    GameDataManager manager;
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetIdleWeightList(CatEagerState::Sleep));
}
BENCHMARK(BM_GetIdleWeightList);

}  // namespace
