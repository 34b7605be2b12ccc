// Saving and reading a full record: 6 cats, 40 items, 30 dress items, 12 decorations, 4 care
// activities, 7 daily rewards, 4 tiny games. The store file goes to a folder "save-bench-prefs" in the
// working directory (run it from the build folder, which is on the same disk as the data folder).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerDataManager.h"
#include "tests/game/foundation/writer/CrashRecord.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::current_path() / "save-bench-prefs";

void FreshStore() {
    std::filesystem::remove_all(kFolder);
    engine::PreferenceStore::SetDefaultPath((kFolder / "prefs.sqlite3").string());
    PlayerDataManager::Reset();
}

PlayerData FullRecord() {
    PlayerData data;
    FillCrashRecord(data, 39);  // 39 % 40 + 1 = 40 items
    return data;
}

void BM_Save(benchmark::State& state) {
    FreshStore();
    PlayerDataManager::SetPlayerData(FullRecord());
    PlayerData& data = PlayerDataManager::playerData();
    for (auto _ : state) {
        data.coin += 1;
        if (!PlayerDataManager::Save()) state.SkipWithError("save failed");
    }
    state.SetLabel(std::to_string(data.ToString().size()) + " bytes");
    PlayerDataManager::Reset();
    engine::PreferenceStore::SetDefaultPath("");
    std::filesystem::remove_all(kFolder);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ToString(benchmark::State& state) {
    PlayerData data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(data.ToString());
}
BENCHMARK(BM_ToString)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Parse(benchmark::State& state) {
    const std::string text = FullRecord().ToString();
    for (auto _ : state) {
        SaveParseReport report;
        benchmark::DoNotOptimize(PlayerData::TryParse(text, report));
    }
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
