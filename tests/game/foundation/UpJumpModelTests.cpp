/*
 * Checks how UpJumpModel turns a JSON table into level rows. ValidList builds a document that
 * reads without problems, and the first test breaks one thing at a time in a fresh copy, then
 * looks for a problem naming the right file, row, field and wording. The second test reads the
 * intact list and asks RowsOf for stored levels inside and outside 1 to 7. Both tests depend on
 * the row order of ValidList, because they address rows by index or expect them back in file
 * order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/UpJumpModel.h"

using nlohmann::json;

namespace {

// Two floors for each of the levels 1 to 7, alternating their layouts as the game needs.
json ValidList() {
    // A row's index is (lv - 1) * 2 + floor - 1, so Data[3] is floor 2 of level 2, and Data[4] and
    // Data[5] are level 3. The cases below use these indexes, so a change to the order here must
    // be carried over to them.
    json data = json::array();
    for (int lv = 1; lv <= 7; ++lv) {
        data.push_back({{"lv", lv},
                        {"floor", 1},
                        {"boxList", {0, 1, 1, 0}},
                        {"boxType", 1},
                        {"goldRote", 30},
                        {"boxPos", 0},
                        {"revive", 2}});
        data.push_back({{"lv", lv},
                        {"floor", 2},
                        {"boxList", {1, 1, 1}},
                        {"boxType", 0},
                        {"goldRote", 30},
                        {"boxPos", lv < 7 ? 2 : 0},
                        {"revive", 1}});
    }
    return {{"Data", data}};
}

TEST(UpJumpModelTest, EveryFaultNamesTheFileRowAndField) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer. An empty
    // row means the problem belongs to a level or to the whole document, not to one row.
    struct Case {
        const char* name;
        void (*breakIt)(json&);
        std::string row, column, message;
    } cases[] = {
        {"missing field", [](json& d) { d["Data"][3].erase("revive"); }, "Data[3]", "revive", "missing"},
        {"wrong type", [](json& d) { d["Data"][0]["boxList"] = "1,1"; }, "Data[0]", "boxList", "array"},
        {"revive slot outside the row", [](json& d) { d["Data"][1]["revive"] = 4; }, "Data[1]", "revive",
         "1..3"},
        {"no revive slot", [](json& d) { d["Data"][1]["revive"] = 0; }, "Data[1]", "revive", "1..3"},
        {"gift past the row", [](json& d) { d["Data"][1]["boxPos"] = 5; }, "Data[1]", "boxPos",
         "0 or a slot"},
        {"coin chance", [](json& d) { d["Data"][2]["goldRote"] = 120; }, "Data[2]", "goldRote", "0..100"},
        {"empty floor", [](json& d) { d["Data"][2]["boxList"] = json::array(); }, "Data[2]", "boxList",
         "at least one"},
        {"layouts not alternating", [](json& d) { d["Data"][3]["boxType"] = 1; }, "Data[3]", "boxType",
         "floor 1 of level 2"},
        {"a level without rows",
         [](json& d) { d["Data"].erase(d["Data"].begin() + 4, d["Data"].begin() + 6); }, "", "lv",
         "no rows for level 3"},
        {"an odd endless level", [](json& d) { d["Data"].erase(d["Data"].end() - 1); }, "", "lv",
         "even number"},
        {"not a list",
         [](json& d) {
             // Replaces the whole document, so the key "Data" is gone altogether.
             d = {{"Rows", json::array()}};
         },
         "", "Data", "expected"},
    };
    // The unbroken list must read without problems first; otherwise a case below could pass on a
    // problem that was there before its change.
    DataProblems clean;
    UpJumpModel::Read(ValidList(), "UpJump.json", clean);
    ASSERT_TRUE(clean.empty()) << FormatProblem(clean.front());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json doc = ValidList();
        c.breakIt(doc);
        DataProblems problems;
        UpJumpModel::Read(doc, "UpJump.json", problems);
        // One matching problem is enough, since a single change may be reported in more than one
        // way.
        bool found = false;
        for (const auto& p : problems)
            found |= p.file == "UpJump.json" && p.row == c.row && p.column == c.column &&
                     p.message.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? std::string("no problem")
                                                : FormatProblem(problems.front()));
    }
}

TEST(UpJumpModelTest, AStoredLevelIsHeldToTheAuthoredLevels) {
    DataProblems problems;
    auto rows = UpJumpModel::Read(ValidList(), "UpJump.json", problems);
    struct Case {
        int stored, played;
    } cases[] = {{1, 1}, {3, 3}, {7, 7}, {8, 7}, {99, 7}, {0, 1}, {-5, 1}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so the check fails if RowsOf leaves it unset.
        int played = -1;
        auto level = UpJumpModel::RowsOf(rows, c.stored, &played);
        EXPECT_EQ(played, c.played) << c.stored;
        ASSERT_EQ(level.size(), 2u) << c.stored;
        EXPECT_EQ(level[0].lv, c.played);
        EXPECT_EQ(level[1].floor, 2) << "in file order";
    }
    EXPECT_TRUE(UpJumpModel::RowsOf({}, 99).empty());
}

}  // namespace
