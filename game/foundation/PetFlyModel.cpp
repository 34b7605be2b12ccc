/*
 * Turns the level list document into checked rows and picks the row a game level plays. Load
 * fetches the document and hands it to Read, which goes through the "Data" array and gives each
 * entry its own JsonFieldReader. ReadRow first takes the fields, then checks them against each
 * other, and a row is kept only if no problem was recorded by then. Problems gather in one list
 * that Load logs and can pass on to its caller.
 */
#include "PetFlyModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "DataAssetManager.h"
#include "JsonFieldReader.h"
#include "engine/core/Log.h"

namespace {
constexpr int kHighestPlatformCode = 13;

// Numbers of one array field; a problem names the field and the first entry that is not a number.
bool ReadFloats(JsonFieldReader& reader, const char* column, bool required, std::vector<float>& out) {
    // A missing optional column counts as success and leaves `out` as it was; a missing required
    // one returns false.
    const nlohmann::json* value = reader.Take(column, required);
    if (!value) return !required;
    if (!value->is_array()) {
        reader.Problem(column, "expected an array of numbers, found " + JsonFieldReader::Describe(*value));
        return false;
    }
    // Cleared only once the value is known to be an array. A bad entry later on still leaves the
    // numbers before it in `out`.
    out.clear();
    for (size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& v = (*value)[i];
        if (!v.is_number()) {
            reader.Problem(column, "entry " + std::to_string(i + 1) + " is " + JsonFieldReader::Describe(v) +
                                       ", expected a number");
            return false;
        }
        out.push_back(v.get<float>());
    }
    return true;
}

void ReadRow(JsonFieldReader& reader, PetFlyModel& row) {
    reader.Optional("level", row.level);
    reader.Required("jellyList", row.jellyList);
    ReadFloats(reader, "poxXList", false, row.poxXList);
    ReadFloats(reader, "poxYList", true, row.poxYList);
    reader.Required("isWuxian", row.isWuxian);
    reader.Optional("coinGailv", row.coinGailv);
    reader.Optional("rewardItemId", row.rewardItemId);
    // The checks below compare fields with each other, so they run only when each field was read;
    // otherwise one missing list would also be reported as a count mismatch.
    if (!reader.ok()) return;
    if (row.jellyList.empty()) reader.Problem("jellyList", "a level needs at least one platform");
    if (row.poxYList.size() != row.jellyList.size())
        reader.Problem("poxYList", "has " + std::to_string(row.poxYList.size()) + " heights for " +
                                       std::to_string(row.jellyList.size()) + " platforms");
    // Stops at the first bad code, so a row gets at most one such problem. Entries are counted
    // from 1 in the message.
    for (size_t i = 0; i < row.jellyList.size(); ++i)
        if (row.jellyList[i] < 0 || row.jellyList[i] > kHighestPlatformCode) {
            reader.Problem("jellyList", "entry " + std::to_string(i + 1) + ": platform code " +
                                            std::to_string(row.jellyList[i]) + " is not 0.." +
                                            std::to_string(kHighestPlatformCode));
            break;
        }
    if (row.isWuxian != PetFlyModel::kFinite && row.isWuxian != PetFlyModel::kEndless)
        reader.Problem("isWuxian", "must be -1 (finite) or 1 (endless), got " + std::to_string(row.isWuxian));
    // Written as a negated range so that a NaN, which fails both comparisons, is rejected too.
    if (!(row.coinGailv >= 0.0f && row.coinGailv <= 1.0f))
        reader.Problem("coinGailv", "must be a chance 0..1, got " + std::to_string(row.coinGailv));
    if (!row.endless() && row.jellyList.size() < 2)
        reader.Problem("jellyList", "a finite level needs a platform to start on and one to win on");
    if (row.rewardItemId < PetFlyModel::kCoinsInsteadOfItem)
        reader.Problem("rewardItemId", "must be -1 (15 coins) or a home item id");
}
}  // namespace

std::vector<PetFlyModel> PetFlyModel::Read(const nlohmann::json& doc, const std::string& file,
                                           DataProblems& problems) {
    std::vector<PetFlyModel> rows;
    auto data = doc.is_object() ? doc.find("Data") : doc.end();
    // The object test comes first because `data` is a usable "Data" iterator only for an object;
    // the later tests rely on that order.
    if (!doc.is_object() || data == doc.end() || !data->is_array()) {
        problems.push_back({file, "", "Data", "expected an object with an array \"Data\" of levels"});
        return rows;
    }
    for (size_t i = 0; i < data->size(); ++i) {
        const std::string label = std::to_string(i + 1) + " (level " + std::to_string(i + 1) + ")";
        const nlohmann::json& object = (*data)[i];
        if (!object.is_object()) {
            problems.push_back(
                {file, label, "", "expected a level object, found " + JsonFieldReader::Describe(object)});
            continue;
        }
        PetFlyModel row;
        JsonFieldReader reader(object, file, label, problems);
        ReadRow(reader, row);
        // Taken before Finish() so that what it reports cannot change the verdict on this row.
        bool valuesOk = reader.ok();
        reader.Finish();  // unknown fields are reported but do not cost the level
        if (valuesOk) rows.push_back(std::move(row));
    }
    if (data->empty()) problems.push_back({file, "", "Data", "no levels"});
    return rows;
}

std::vector<PetFlyModel> PetFlyModel::Load(DataProblems* problems) {
    DataProblems found;
    std::vector<PetFlyModel> rows;
    // The callback fills `rows` and `found` by reference; if it is not run, `rows` stays empty.
    DataAssetManager::ReadDocument(ResourceName, found, nullptr,
                                   [&](const nlohmann::json& doc, const std::string& file) {
                                       rows = Read(doc, file, found);
                                       return true;
                                   });
    for (const DataProblem& p : found) engine::Log::Error(FormatProblem(p));
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return rows;
}

const PetFlyModel* PetFlyModel::RowFor(const std::vector<PetFlyModel>& rows, int gameLevel) {
    if (rows.empty()) return nullptr;
    // With 5 rows, level 3 gives index 2, level 9 is held at 4 and level 0 at 0. The empty check
    // above is needed because std::clamp requires a lower bound no greater than the upper one. The
    // returned pointer is valid only while `rows` is unchanged.
    int index = std::clamp(gameLevel - 1, 0, static_cast<int>(rows.size()) - 1);
    return &rows[static_cast<size_t>(index)];
}
