/*
 * Turns the level list's JSON text into checked rows. Load fetches and parses the text, then
 * ReadLevels reads each row through a JsonFieldReader and tests its values against each other.
 * Faults from parsing, reading and testing gather in one problem list, which Load logs at the end.
 * A fault costs only its own row, so one bad level does not empty the list. RowOfLevel then maps a
 * stored level number to an index in such a list.
 */
#include "FeiTanModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "JsonFieldReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {
// The gap of a gate must let the pet through (its height is about 70).
constexpr int kMinimumGap = 120;

// An array of int triples, each checked; false (and a problem) on the first fault.
bool ReadTriples(const nlohmann::json* value, JsonFieldReader& reader, std::vector<std::array<int, 3>>& out) {
    if (!value) return false;
    if (!value->is_array()) {
        reader.Problem("hinder",
                       "expected an array of [a, b, c], found " + JsonFieldReader::Describe(*value));
        return false;
    }
    for (size_t i = 0; i < value->size(); ++i) {
        const auto& t = (*value)[i];
        bool ok = t.is_array() && t.size() == 3;
        // `ok` starts with the array and size test, so `t[k]` is read only from a real triple. A
        // number written as 1.0 counts as a float and is refused.
        for (size_t k = 0; ok && k < 3; ++k) ok = t[k].is_number_integer();
        if (!ok) {
            reader.Problem("hinder[" + std::to_string(i) + "]",
                           "expected three whole numbers [a, b, c], found " + JsonFieldReader::Describe(t));
            return false;
        }
        // Triples before a faulty one stay in `out`, so the caller must go by the return value and
        // not by the size.
        out.push_back({t[0].get<int>(), t[1].get<int>(), t[2].get<int>()});
    }
    return true;
}
}  // namespace

bool FeiTanModel::ReadLevels(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                             std::vector<FeiTanModel>& out, bool keepFaultyRows) {
    // The order matters: `[]` on a const document needs an object that has the key, which the
    // first two tests establish.
    if (!doc.is_object() || !doc.contains("Data") || !doc["Data"].is_array()) {
        problems.push_back(
            {file, "", "Data", "expected {\"Data\": [rows]}, found " + JsonFieldReader::Describe(doc)});
        return false;
    }
    const auto& rows = doc["Data"];
    // An empty list is recorded as a problem but still returns true, since the row list itself
    // exists.
    if (rows.empty()) problems.push_back({file, "", "Data", "has no level"});
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Data[" + std::to_string(i) + "] (level " + std::to_string(i + 1) + ")";
        if (!rows[i].is_object()) {
            problems.push_back(
                {file, row, "", "expected a row object, found " + JsonFieldReader::Describe(rows[i])});
            continue;
        }
        // Comparing this count with the one after all checks tells whether this row added a
        // problem, whatever earlier rows did.
        size_t before = problems.size();
        FeiTanModel m;
        JsonFieldReader reader(rows[i], file, row, problems);
        // Reading the field also marks it as known, so Finish does not report it as an unknown
        // column.
        reader.Optional("level", m.level);
        // When the triples cannot be read, `hinderOk` holds back the gate count and gap checks,
        // which would only add follow-on messages about a partial list.
        bool hinderOk = ReadTriples(reader.Take("hinder", true), reader, m.hinder);
        reader.Required("distance", m.distance);
        reader.Required("rewardCommon", m.rewardCommon);
        reader.Required("isWuxian", m.isWuxian);
        reader.Required("rewardItemId", m.rewardItemId);
        // Must come after the last read, because any field not yet read is reported as unknown.
        reader.Finish();
        if (hinderOk && m.hinder.empty()) reader.Problem("hinder", "has no gate");
        if (hinderOk && m.distance.size() != m.hinder.size())
            reader.Problem("distance", "has " + std::to_string(m.distance.size()) + " values for " +
                                           std::to_string(m.hinder.size()) + " gates");
        for (size_t g = 0; hinderOk && g < m.hinder.size(); ++g) {
            // The band is 750 high and each size counts twice. Sizes 200 and 120 leave 750 - 400 -
            // 240 = 110, below 120, so the gate is refused. Sizes 100 and 150 leave 250, which is
            // enough for an open gate but not for one with a middle obstacle, which needs 360.
            // Negative sizes are tested first because they would make the gap look larger.
            auto [a, b, c] = m.hinder[g];
            const std::string column = "hinder[" + std::to_string(g) + "]";
            if (a < 0 || b < 0)
                reader.Problem(column, "obstacle sizes must not be negative");
            else if (2 * kHalfHeight - 2 * a - 2 * b < kMinimumGap)
                reader.Problem(column, "leaves a gap of " + std::to_string(2 * kHalfHeight - 2 * a - 2 * b) +
                                           ", less than " + std::to_string(kMinimumGap));
            else if (c != 0 && 2 * kHalfHeight - 2 * a - 2 * b < 3 * kMinimumGap)
                reader.Problem(column, "has a middle obstacle in a gap too small to pass beside it");
        }
        for (size_t g = 0; g < m.distance.size(); ++g)
            if (m.distance[g] <= 0) reader.Problem("distance[" + std::to_string(g) + "]", "must be above 0");
        if (m.rewardCommon < 0.0f || m.rewardCommon > 1.0f)
            reader.Problem("rewardCommon", "must be within 0..1");
        if (m.isWuxian != -1 && m.isWuxian != 1)
            reader.Problem("isWuxian", "must be -1 (finite) or 1 (endless)");
        if (m.endless() && m.hinder.size() < 3)
            reader.Problem("hinder", "an endless level needs at least 3 gates");
        if (m.rewardItemId < -1) reader.Problem("rewardItemId", "must be -1 (15 coins) or an item id");
        // Rows left out close up, so a later row's index in `out` can be lower than the one in its
        // messages. A kept faulty row holds defaults where reading failed.
        if (problems.size() == before || keepFaultyRows) out.push_back(std::move(m));
    }
    return true;
}

std::vector<FeiTanModel> FeiTanModel::Load() {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        engine::Resources::LogMissing(AssetName);
        return {};
    }
    std::string error;
    auto doc = engine::ParseJson(*text, error);
    DataProblems problems;
    std::vector<FeiTanModel> rows;
    // A parse failure joins the same list as the row faults, so the loop below logs both alike.
    if (!doc)
        problems.push_back({std::string(AssetName) + ".json", "", "", "not valid JSON: " + error});
    else
        ReadLevels(*doc, std::string(AssetName) + ".json", problems, rows);
    for (const auto& p : problems) engine::Log::Error(FormatProblem(p));
    return rows;
}

int FeiTanModel::RowOfLevel(int level, int rowCount) {
    // Must precede the clamp, whose upper bound may not be below its lower bound of 1.
    if (rowCount <= 0) return -1;
    // With 10 rows, level 12 gives index 9 and level 0 gives index 0.
    return std::clamp(level, 1, rowCount) - 1;
}
