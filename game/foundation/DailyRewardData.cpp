/*
 * Reads the daily rewards from JSON: ReadAsset turns the "list" array into rows, and ReadColumns
 * fills and checks one row, reporting what is wrong through the reader.
 */
#include "DailyRewardData.h"

#include "ExcelRowsReader.h"

void DailyItemData::ReadColumns(JsonFieldReader& reader) {
    int type = 0;
    reader.Required("rewardType", type);
    reader.Optional("coinNum", coinNum);
    reader.Optional("dressId", dressId);
    reader.Optional("dressSprite", dressSprite);
    reader.Optional("decorateId", decorateId);
    reader.Optional("decorateIndex", decorateIndex);
    reader.Optional("decorateSprite", decorateSprite);
    reader.Optional("catId", catId);
    reader.Optional("catSprite", catSprite);
    // Checked as an int before the cast, since a number outside 0..3 has no named enum value. On
    // failure rewardType keeps its default Coin and the remaining checks are skipped, so one bad
    // type gives one report here.
    if (type < 0 || type > static_cast<int>(DailyRewardType::Cat)) {
        reader.Problem("rewardType", "must be 0 (coins), 1 (dress), 2 (decoration) or 3 (cat), found " +
                                         std::to_string(type));
        return;
    }
    rewardType = static_cast<DailyRewardType>(type);
    if (rewardType == DailyRewardType::Coin && coinNum <= 0)
        reader.Problem("coinNum", "a coin day pays at least one coin, found " + std::to_string(coinNum));
    if (decorateIndex < 0)
        reader.Problem("decorateIndex",
                       "a look index is never negative, found " + std::to_string(decorateIndex));
}

bool DailyRewardData::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                                DailyRewardData& out, bool keepFaultyRows) {
    return ReadJsonRows(doc, file, "list", problems, out.list, keepFaultyRows);
}
