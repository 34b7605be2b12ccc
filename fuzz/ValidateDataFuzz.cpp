// validate-data over a data folder in which one file is the input: the first byte picks which.
#include "FuzzDataFolder.h"
#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "game/foundation/DataValidator.h"
#include "game/tinygames/bubble/LevelInfo.h"

namespace {
// The position in this list decides which first byte selects a file, so reordering or inserting
// entries sends saved inputs to other files.
const char* const kFiles[] = {"ExcelAsset/CatBaseInfoExcelData.json",
                              "ExcelAsset/CatAnimationExcelData.json",
                              "ExcelAsset/ClickClipWeightDataExcelData.json",
                              "ExcelAsset/IdleClipWeightDataExcelData.json",
                              "ExcelAsset/NavgateWeightExcelData.json",
                              "ExcelAsset/InteractableItemExcelData.json",
                              "ExcelAsset/CatNumRuleExcelData.json",
                              "ExcelAsset/DailyRewardData.json",
                              "ExcelAsset/GameStaticData.json",
                              "ExcelAsset/CatDressExcelData.json",
                              "ExcelAsset/TinyGameInfoData.json",
                              "FeiTan.json",
                              "PetFly.json",
                              "UpJump.json",
                              "Levels/1.json"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDataFolder folder;
    engine::Log::SetLevel(engine::LogLevel::Off);
    // An empty input has no first byte to choose with.
    if (size == 0) return 0;
    // The remainder keeps the index inside the list: with 15 entries, a first byte of 17 gives 2,
    // the click clip weights.
    const std::string file = kFiles[data[0] % (sizeof(kFiles) / sizeof(kFiles[0]))];
    folder.Write(file, data + 1, size - 1);
    // The level problems are appended to the table problems so that one loop checks both.
    auto problems = ValidateGameData();
    for (auto& p : OrbVolley::ValidateLevels()) problems.push_back(p);
    for (auto& p : problems) FuzzCheck(!p.file.empty() && !p.message.empty(), "a problem names its file");
    // The folder outlives this call, so the file is taken out again before the next input picks
    // its own.
    folder.Remove(file);
    return 0;
}
