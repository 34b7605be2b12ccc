/*
 * Reads the floors of the jump-up game from JSON and picks those of one level. Load fetches the
 * document and hands it to Read, which checks each row and the levels as a whole; RowsOf then
 * selects from the resulting flat list. Faults are gathered in `problems` and do not stop the
 * reading, so the rows returned may include faulty ones. from_json is a separate path that throws
 * and checks no ranges.
 */
#include "UpJumpModel.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "DataAssetManager.h"
#include "JsonFieldReader.h"

std::vector<UpJumpModel> UpJumpModel::Read(const nlohmann::json& doc, const std::string& file,
                                           DataProblems& problems) {
    std::vector<UpJumpModel> rows;
    auto data = doc.is_object() ? doc.find("Data") : doc.end();
    // is_object comes first so that `data` is dereferenced only when it came from a lookup in an
    // object.
    if (!doc.is_object() || data == doc.end() || !data->is_array()) {
        problems.push_back(
            {file, "", "Data", "expected {\"Data\": [rows]}, found " + JsonFieldReader::Describe(doc)});
        return rows;
    }
    std::map<int, int> floorsOfLevel;  // level -> rows met so far
    for (size_t i = 0; i < data->size(); ++i) {
        const std::string label = "Data[" + std::to_string(i) + "]";
        const nlohmann::json& object = (*data)[i];
        if (!object.is_object()) {
            problems.push_back(
                {file, label, "", "expected a row object, found " + JsonFieldReader::Describe(object)});
            continue;
        }
        UpJumpModel row;
        JsonFieldReader reader(object, file, label, problems);
        reader.Required("lv", row.lv);
        reader.Optional("floor", row.floor);
        reader.Required("boxList", row.boxList);
        reader.Required("boxType", row.boxType);
        reader.Required("goldRote", row.goldRote);
        reader.Required("boxPos", row.boxPos);
        reader.Required("revive", row.revive);
        // A row dropped here is not counted as a floor, so the later floors of its level are
        // checked one index lower and may report boxType as well.
        if (!reader.Finish()) continue;
        // The range checks below only report; the row is still counted and kept.
        const int slots = static_cast<int>(row.boxList.size());
        if (row.lv < 1) reader.Problem("lv", "levels start at 1, got " + std::to_string(row.lv));
        if (slots == 0) reader.Problem("boxList", "a floor needs at least one box");
        if (row.goldRote < 0 || row.goldRote > 100)
            reader.Problem("goldRote", "a percentage 0..100, got " + std::to_string(row.goldRote));
        if (row.boxPos < 0 || row.boxPos > slots)
            reader.Problem("boxPos",
                           "0 or a slot 1.." + std::to_string(slots) + ", got " + std::to_string(row.boxPos));
        // An empty boxList fails here too, since no slot is both at least 1 and at most 0.
        if (row.revive < 1 || row.revive > slots)
            reader.Problem("revive",
                           "a slot 1.." + std::to_string(slots) + ", got " + std::to_string(row.revive));
        // The pet moves half a box per floor: that only meets boxes when the layouts alternate.
        int floorIndex = floorsOfLevel[row.lv]++;
        // Counted per level in file order, whatever the row's own `floor` says. Box types 1, 0, 1
        // pass; with 1, 1 the second row has index 1 and is reported.
        bool even = floorIndex % 2 == 0;
        if (even != (row.boxType == 1))
            reader.Problem("boxType", "floor " + std::to_string(floorIndex) + " of level " +
                                          std::to_string(row.lv) + " needs boxType " +
                                          (even ? "1" : "0 (not 1)") +
                                          ": floors alternate, layout 1 on even floors from 0");
        rows.push_back(row);
    }
    // The endless level repeats its rows: an odd count would put two floors of one layout together.
    if (floorsOfLevel.count(kEndlessLevel) && floorsOfLevel[kEndlessLevel] % 2 != 0)
        problems.push_back({file, "", "lv",
                            "level " + std::to_string(kEndlessLevel) +
                                " repeats its floors and needs an even number of them, has " +
                                std::to_string(floorsOfLevel[kEndlessLevel])});
    // A level whose rows were all skipped above counts as absent. count() is used because
    // operator[] would insert the level it looks for.
    for (int level = 1; level <= kEndlessLevel; ++level)
        if (!floorsOfLevel.count(level))
            problems.push_back({file, "", "lv", "no rows for level " + std::to_string(level)});
    return rows;
}

std::vector<UpJumpModel> UpJumpModel::Load(DataProblems& problems) {
    std::vector<UpJumpModel> rows;
    // The callback returns true even when Read found faults; they reach the caller through
    // `problems`. If it is not called, the list stays empty.
    DataAssetManager::ReadDocument(AssetName, problems, nullptr,
                                   [&](const nlohmann::json& doc, const std::string& file) {
                                       rows = Read(doc, file, problems);
                                       return true;
                                   });
    return rows;
}

std::vector<UpJumpModel> UpJumpModel::RowsOf(const std::vector<UpJumpModel>& rows, int level, int* played) {
    // Set before the early return, so an empty list reports the level that was asked for.
    if (played) *played = level;
    if (rows.empty()) return {};
    // The rows need not be sorted by level, so the lowest and highest are found by a full scan.
    int first = rows.front().lv, last = rows.front().lv;
    for (const auto& r : rows) {
        first = std::min(first, r.lv);
        last = std::max(last, r.lv);
    }
    // With levels 1 to 7 authored, level 9 becomes 7 and level 0 becomes 1.
    int chosen = std::clamp(level, first, last);
    std::vector<UpJumpModel> result;
    for (const auto& r : rows)
        if (r.lv == chosen) result.push_back(r);
    // A gap inside the authored levels: the nearest one below it that has rows.
    while (result.empty() && chosen > first) {
        // With rows for levels 1, 2 and 5, a request for 4 tries 3 and then settles on 2. The
        // search cannot come back empty, because `first` was taken from an existing row.
        --chosen;
        for (const auto& r : rows)
            if (r.lv == chosen) result.push_back(r);
    }
    if (played) *played = chosen;
    return result;
}

void from_json(const nlohmann::json& j, UpJumpModel& row) {
    j.at("lv").get_to(row.lv);
    // Only `floor` may be absent, and it then keeps the value it had; at() throws for the others.
    if (j.contains("floor")) j.at("floor").get_to(row.floor);
    j.at("boxList").get_to(row.boxList);
    j.at("boxType").get_to(row.boxType);
    j.at("goldRote").get_to(row.goldRote);
    j.at("boxPos").get_to(row.boxPos);
    j.at("revive").get_to(row.revive);
}
