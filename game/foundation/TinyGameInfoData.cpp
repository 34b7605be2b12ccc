/*
 * Turns the hub's JSON list into TinyGameInfo rows, adding each fault to `problems` under its row
 * label and carrying on with the next row. Only a document without a `list` array returns false,
 * so true does not mean fault-free: the caller has to look at `problems`.
 */
#include "TinyGameInfoData.h"

#include <nlohmann/json.hpp>

#include "JsonFieldReader.h"
#include "PlayerData.h"

bool TinyGameInfoData::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                                 TinyGameInfoData& out, bool keepFaultyRows) {
    if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
        problems.push_back(
            {file, "", "list", "expected {\"list\": [rows]}, found " + JsonFieldReader::Describe(doc)});
        return false;
    }
    // Counted on a default PlayerData, so the bound follows the save layout and not the loaded
    // save. With 4 records, gameIndex may run from -1 to 3.
    const int records = static_cast<int>(PlayerData().tinyGameDatas.size());
    const auto& rows = doc["list"];
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "list[" + std::to_string(i) + "]";
        // Skipped even with keepFaultyRows, as there are no fields to read.
        if (!rows[i].is_object()) {
            problems.push_back(
                {file, row, "", "expected a row object, found " + JsonFieldReader::Describe(rows[i])});
            continue;
        }
        // Reader and range faults both land in `problems`, so an unchanged size at the end means
        // the row is good.
        size_t before = problems.size();
        TinyGameInfo info;
        JsonFieldReader reader(rows[i], file, row, problems);
        reader.Required("gameName", info.gameName);
        reader.Optional("gameIcon", info.gameIcon);
        reader.Required("unlockCatId", info.unlockCatId);
        reader.Required("sceneBuildIndex", info.sceneBuildIndex);
        reader.Optional("hasGift", info.hasGift);
        reader.Optional("gameIndex", info.gameIndex);
        reader.Finish();
        // A record index past the save list would write into nothing (or another game's record).
        if (info.gameIndex < -1 || info.gameIndex >= records)
            reader.Problem("gameIndex", "must be -1 or a tiny game record 0.." + std::to_string(records - 1) +
                                            ", got " + std::to_string(info.gameIndex));
        if (info.sceneBuildIndex < -1) reader.Problem("sceneBuildIndex", "must be -1 or a build index");
        if (problems.size() == before || keepFaultyRows) out.list.push_back(info);
    }
    return true;
}
