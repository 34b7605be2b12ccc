// The table loader: the input read as several of the game's tables, each giving a table or problems.
#include "FuzzDataFolder.h"
#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "game/foundation/CatAnimationExcelData.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/ClickClipWeightDataExcelData.h"
#include "game/foundation/DailyRewardData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/GameStaticData.h"
#include "game/foundation/InteractableItemExcelData.h"

namespace {
// Each table type reads the same bytes under the same name, so one input exercises the reader of
// every type listed below.
template <class T>
void Read() {
    DataProblems problems;
    auto table = DataAssetManager::LoadAsset<T>("Fuzz", problems);
    // A null table with an empty problem list stops the run. A loaded table may come with problems
    // or without.
    FuzzCheck(table || !problems.empty(), "a table that is refused says why");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the folder is made once and serves the later calls too.
    static FuzzDataFolder folder;
    engine::Log::SetLevel(engine::LogLevel::Off);
    // Written before the first Read, which asks for the table by the name "Fuzz".
    folder.Write("ExcelAsset/Fuzz.json", data, size);
    Read<CatBaseInfoExcelData>();
    Read<CatAnimationExcelData>();
    Read<ClickClipWeightDataExcelData>();
    Read<InteractableItemExcelData>();
    Read<DailyRewardData>();
    Read<GameStaticData>();
    return 0;
}
