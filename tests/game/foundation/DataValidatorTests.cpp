/*
 * Checks that the data validator accepts the shipped tables and reports damaged ones in words that
 * lead to the fault. ValidateGameData takes no path: constructing a TempDataFolder decides what it
 * reads, so the folder has to be built and filled before the call. Most of the ground is covered
 * by a table of broken copies, where each entry damages a fresh copy of the shipped tables and
 * states the file, row, column and part of the message expected back. Separate tests pin the exact
 * wording of a problem, the absence of follow-on reports, and the outcome for an empty folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "TempDataFolder.h"
#include "game/foundation/DataValidator.h"
#include "tests/fixtures/JsonFixture.h"

using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// Joins the problems into one line each for failure output. An empty list gives an empty text.
std::string Describe(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += FormatProblem(p) + "\n";
    return text;
}

// No TempDataFolder is made here, so the shipped data itself is read. The broken copies start from
// the same tables, so a problem reported here would also turn up in their lists.
TEST(DataValidatorTest, ShippedDataIsClean) {
    auto problems = ValidateGameData();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// The four inputs cover row and column together, column alone, row alone and neither. The comma
// appears only when both parts are present, and with neither the message directly follows the file
// name.
TEST(DataValidatorTest, FormatProblemLeavesOutEmptyParts) {
    EXPECT_EQ(FormatProblem({"ExcelAsset/A.json", "3 (Id 7)", "Cost", "negative price"}),
              "ExcelAsset/A.json: row 3 (Id 7), column Cost: negative price");
    EXPECT_EQ(FormatProblem({"ExcelAsset/A.json", "", "Id", "no rule row for 4 cats"}),
              "ExcelAsset/A.json: column Id: no rule row for 4 cats");
    EXPECT_EQ(FormatProblem({"ExcelAsset/A.json", "2", "", "expected a row object"}),
              "ExcelAsset/A.json: row 2: expected a row object");
    EXPECT_EQ(FormatProblem({"ExcelAsset/A.json", "", "", "file missing"}),
              "ExcelAsset/A.json: file missing");
}

// Each case breaks one thing in a copy of the shipped data; the validator must report it, naming the
// file (and where it matters the row and column).
struct BrokenCopy {
    // Goes into the trace of a failed expectation, the only thing telling one table entry from
    // another there.
    const char* name;
    // Runs after the shipped tables have been copied, so it only has to make its own change.
    std::function<void(TempDataFolder&)> breakIt;
    // Compared whole. It can differ from the file that was edited, as in the case of a threshold
    // above a maximum.
    std::string file;
    std::string row;  // empty: any
    // Compared exactly even when empty, unlike the row: an empty column matches only a problem
    // that names no column.
    std::string column;
    // A part of the message is enough, so the rest of its wording may change without touching the
    // case.
    std::string message;
};

// Finds a row by its Id, not its position, and returns a reference into the table, so assigning
// through it changes the document. An Id that is not there throws and fails the test, so a case
// cannot quietly edit nothing. It works on tables that keep their rows under "items"; those using
// "list" are indexed directly.
json& Row(json& table, int id) {
    for (auto& row : table["items"])
        if (row["Id"] == id) return row;
    throw std::runtime_error("no row " + std::to_string(id));
}

// Reads a table from the temporary folder, lets the callback change the parsed document and writes
// it back. The result is well-formed JSON, so cases about malformed text use Write with raw text
// instead.
void Edit(TempDataFolder& data, const std::string& asset, const std::function<void(json&)>& change) {
    json doc = data.ReadTable(asset);
    change(doc);
    data.WriteTable(asset, doc);
}

// Row texts mostly count from 1 and add the Id: items[5] is reported as "6 (Id 302)", and list[3]
// of the daily rewards as "4". The arcade game and bounce level cases expect the zero-based index
// instead, such as "list[1]" or "Data[0] (level 1)".
const BrokenCopy kBrokenCopies[] = {
    {"number beyond the double range",
     [](TempDataFolder& d) {
         // The text is written raw because a number outside the double range cannot pass through a
         // parsed document: the parser refuses it.
         d.Write("ExcelAsset/CatAnimationExcelData.json", JsonFixture("table-number-out-of-range.json"));
     },
     "ExcelAsset/CatAnimationExcelData.json", "", "", "not valid JSON: line 2, column"},
    {"value nested a million deep",
     [](TempDataFolder& d) {
         // The depth is far beyond the limit of 64 named in the message, so the reader has to give
         // up early with a report instead of following the nesting down.
         d.Write("ExcelAsset/CatAnimationExcelData.json",
                 JsonFixture("table-value-nested-a-million-deep.json"));
     },
     "ExcelAsset/CatAnimationExcelData.json", "", "", "nested deeper than 64 levels"},
    {"number beyond the double range in a level list",
     [](TempDataFolder& d) { d.Write("FeiTan.json", R"({"Data": [{"level": 1e400}]})"); }, "FeiTan.json", "",
     "", "number overflow"},
    {"weights adding up beyond an int",
     [](TempDataFolder& d) {
         // 2000000000 fits an int by itself, so the single values pass. Two such rows already add
         // up to 4000000000, above 2147483647.
         Edit(d, "ClickClipWeightDataExcelData", [](json& t) {
             for (auto& row : t["items"]) row["NoEager"] = 2000000000;
         });
     },
     "ExcelAsset/ClickClipWeightDataExcelData.json", "", "NoEager", "add up to more than 2147483647"},
    {"walk and idle weights adding up beyond an int",
     [](TempDataFolder& d) {
         // The two weights of a single row already come to 4000000000, though each fits an int.
         // The problem is expected under NavWeight, not IdleWeight.
         Edit(d, "NavgateWeightExcelData", [](json& t) {
             for (auto& row : t["items"]) row["NavWeight"] = row["IdleWeight"] = 2000000000;
         });
     },
     "ExcelAsset/NavgateWeightExcelData.json", "", "NavWeight", "positive sum of at most"},
    {"fly level whose gift is an item that does not exist",
     [](TempDataFolder& d) {
         // The levels are read from the shipped assets folder, changed in memory and written to
         // the temporary folder, so the shipped file stays untouched.
         std::ifstream in(std::filesystem::path(PURRHAVEN_ASSETS_DIR) / "PetFly.json");
         json levels = json::parse(in);
         // Index 2 is the third level, hence the expected row "3 (level 3)".
         levels["Data"][2]["rewardItemId"] = 999;
         d.Write("PetFly.json", levels.dump());
     },
     "PetFly.json", "3 (level 3)", "rewardItemId", "item 999"},
    {"fly level with a height too few",
     [](TempDataFolder& d) {
         std::ifstream in(std::filesystem::path(PURRHAVEN_ASSETS_DIR) / "PetFly.json");
         json levels = json::parse(in);
         // Drops the first height, leaving 4 heights for a level that still has 5 platforms.
         levels["Data"][0]["poxYList"].erase(0);
         d.Write("PetFly.json", levels.dump());
     },
     "PetFly.json", "1 (level 1)", "poxYList", "4 heights for 5 platforms"},
    {"arcade game unlocked by a cat that does not exist",
     [](TempDataFolder& d) { Edit(d, "TinyGameInfoData", [](json& t) { t["list"][1]["unlockCatId"] = 9; }); },
     "ExcelAsset/TinyGameInfoData.json", "list[1]", "unlockCatId", "9"},
    {"arcade game writing past the save records",
     [](TempDataFolder& d) { Edit(d, "TinyGameInfoData", [](json& t) { t["list"][0]["gameIndex"] = 4; }); },
     "ExcelAsset/TinyGameInfoData.json", "list[0]", "gameIndex", "tiny game record 0..3"},
    {"bounce level with a gate too few distances",
     [](TempDataFolder& d) {
         // Two entries in hinder make two gates, but distance holds one value.
         d.Write("FeiTan.json",
                 R"({"Data": [{"level": 1, "hinder": [[100, 100, 0], [90, 90, 0]], "distance": [250],
                                  "rewardCommon": 0.3, "isWuxian": -1, "rewardItemId": -1}]})");
     },
     "FeiTan.json", "Data[0] (level 1)", "distance", "1 values for 2 gates"},
    {"bounce level giving an item that does not exist",
     [](TempDataFolder& d) {
         // One gate and one distance agree here, so the count check of the case above does not
         // come into play and the item number is what gets reported.
         d.Write("FeiTan.json", R"({"Data": [{"level": 1, "hinder": [[100, 100, 0]], "distance": [250],
                                  "rewardCommon": 0.3, "isWuxian": -1, "rewardItemId": 999}]})");
     },
     "FeiTan.json", "Data[0] (level 1)", "rewardItemId", "item 999"},
    {"missing file", [](TempDataFolder& d) { d.Remove("ExcelAsset/CatDressExcelData.json"); },
     "ExcelAsset/CatDressExcelData.json", "", "", "file missing"},
    {"bad JSON",
     [](TempDataFolder& d) {
         // The doubled comma is on the second line of the text, so the parser stops there.
         d.Write("ExcelAsset/CatAnimationExcelData.json", "{\"items\": [\n  {\"Id\": 1015,,}\n]}");
     },
     "ExcelAsset/CatAnimationExcelData.json", "", "", "not valid JSON"},
    {"wrong type",
     [](TempDataFolder& d) { Edit(d, "CatBaseInfoExcelData", [](json& t) { Row(t, 3)["Cost"] = "800"; }); },
     "ExcelAsset/CatBaseInfoExcelData.json", "3 (Id 3)", "Cost", "expected an int32"},
    {"missing required column",
     [](TempDataFolder& d) {
         // The column is removed from one row only; the other rows still have it, and that must be
         // enough for a report.
         Edit(d, "InteractableItemExcelData", [](json& t) { Row(t, 214).erase("ItemPos"); });
     },
     "ExcelAsset/InteractableItemExcelData.json", "", "ItemPos", "missing required column"},
    {"missing rule row",
     [](TempDataFolder& d) {
         // Removes the fourth row, the one for 4 cats. The gap lies in the middle of the table, so
         // looking only at its first or last row would not reveal it.
         Edit(d, "CatNumRuleExcelData", [](json& t) { t["items"].erase(t["items"].begin() + 3); });
     },
     "ExcelAsset/CatNumRuleExcelData.json", "", "Id", "no rule row for 4 cats"},
    {"dangling clip id in a correspondence",
     [](TempDataFolder& d) {
         Edit(d, "ClipCorrespondenceExcelData", [](json& t) { t["items"][0]["ClipId"] = 1999; });
     },
     "ExcelAsset/ClipCorrespondenceExcelData.json", "1 (Id 1)", "ClipId", "clip 1999 is not a row"},
    {"dangling clip id in the weights",
     [](TempDataFolder& d) {
         // The row's own Id is the reference here, so the changed number also shows in the
         // expected row text, "1 (Id 1998)".
         Edit(d, "ClickClipWeightDataExcelData", [](json& t) { t["items"][0]["Id"] = 1998; });
     },
     "ExcelAsset/ClickClipWeightDataExcelData.json", "1 (Id 1998)", "Id", "clip 1998 is not a row"},
    {"clip the game plays is gone",
     [](TempDataFolder& d) {
         Edit(d, "CatAnimationExcelData", [](json& t) {
             auto& rows = t["items"];
             for (auto it = rows.begin(); it != rows.end(); ++it)
                 if ((*it)["Id"] == 1059) {
                     // Erasing invalidates the iterator, so the loop has to stop right after it.
                     rows.erase(it);
                     break;
                 }
         });
     },
     "ExcelAsset/CatAnimationExcelData.json", "", "Id", "clip 1059 is played by the game"},
    {"duplicate id",
     [](TempDataFolder& d) {
         // Gives the sixth row the Id of the second. The later row is the one reported, and the
         // message points back to row 2.
         Edit(d, "CatDressExcelData", [](json& t) { t["items"][5]["Id"] = t["items"][1]["Id"]; });
     },
     "ExcelAsset/CatDressExcelData.json", "6 (Id 302)", "Id", "duplicate Id 302 (first at row 2"},
    {"need array of four",
     [](TempDataFolder& d) {
         Edit(d, "CatBaseInfoExcelData", [](json& t) {
             Row(t, 2)["MaxEagerValues"] = {1000, 1000, 1000, 1000};
         });
     },
     "ExcelAsset/CatBaseInfoExcelData.json", "2 (Id 2)", "MaxEagerValues", "expected 5 elements"},
    {"threshold above a maximum",
     [](TempDataFolder& d) {
         // The third maximum drops to 800 while the toilet threshold stays at 1000. The report is
         // expected against GameStaticData.json, which holds the threshold, although the edit was
         // made in the cat table.
         Edit(d, "CatBaseInfoExcelData", [](json& t) {
             Row(t, 4)["MaxEagerValues"] = {1000, 1000, 800, 1000, 1000};
         });
     },
     "ExcelAsset/GameStaticData.json", "", "eagerTriggerThreshold",
     "toilet threshold 1000 outside [0, 800] of cat 4"},
    {"daily reward of a look the decoration does not have",
     [](TempDataFolder& d) {
         Edit(d, "DailyRewardData", [](json& t) { t["list"][3]["decorateIndex"] = 5; });
     },
     "ExcelAsset/DailyRewardData.json", "4", "decorateIndex", "has 3 looks, no look 5"},
    {"daily reward of an unknown cat",
     [](TempDataFolder& d) { Edit(d, "DailyRewardData", [](json& t) { t["list"][6]["catId"] = 60; }); },
     "ExcelAsset/DailyRewardData.json", "7", "catId", "cat 60 is not a row"},
    {"decoration arrays of unequal length",
     [](TempDataFolder& d) {
         // Two costs remain for a decoration with 3 looks.
         Edit(d, "DecorateItemInfoExcelData", [](json& t) { Row(t, 403)["CostCoinArr"] = {0, 0}; });
     },
     "ExcelAsset/DecorateItemInfoExcelData.json", "3 (Id 403)", "CostCoinArr", "2 entries for 3 looks"},
    {"decoration of an unknown item",
     [](TempDataFolder& d) {
         Edit(d, "DecorateItemInfoExcelData", [](json& t) { Row(t, 401)["ItemId"] = 299; });
     },
     "ExcelAsset/DecorateItemInfoExcelData.json", "1 (Id 401)", "ItemId", "item 299 is not a row"},
    {"reward of an unknown item",
     [](TempDataFolder& d) {
         Edit(d, "LevelRewaradExcelData", [](json& t) { Row(t, 2)["RewardParam"] = 298; });
     },
     "ExcelAsset/LevelRewaradExcelData.json", "2 (Id 2)", "RewardParam", "item 298 is not a row"},
    {"water park pet of an unknown cat",
     [](TempDataFolder& d) { Edit(d, "WP_CatInfoExcelData", [](json& t) { Row(t, 1)["UseCatId"] = 77; }); },
     "ExcelAsset/WP_CatInfoExcelData.json", "1 (Id 1)", "UseCatId", "cat 77 is not a row"},
    {"water park pet wearing a hat as glasses",
     [](TempDataFolder& d) { Edit(d, "WP_CatInfoExcelData", [](json& t) { Row(t, 2)["GlassId"] = 301; }); },
     "ExcelAsset/WP_CatInfoExcelData.json", "2 (Id 2)", "GlassId", "dress 301 is of DressType 0, expected 1"},
    {"special item gone",
     [](TempDataFolder& d) {
         Edit(d, "InteractableItemExcelData", [](json& t) {
             auto& rows = t["items"];
             for (auto it = rows.begin(); it != rows.end(); ++it)
                 if ((*it)["Id"] == 241) {
                     rows.erase(it);
                     break;
                 }
         });
     },
     "ExcelAsset/InteractableItemExcelData.json", "", "Id", "item 241 is handed out by the game"},
    {"need state with nothing to pick",
     [](TempDataFolder& d) {
         // With every weight of the column at zero a weighted choice would have no candidate.
         // Single zeros are not what this case is about, so the whole column is changed.
         Edit(d, "IdleClipWeightDataExcelData", [](json& t) {
             for (auto& row : t["items"]) row["Bathe"] = 0;
         });
     },
     "ExcelAsset/IdleClipWeightDataExcelData.json", "", "Bathe",
     "no row has a positive weight for need state Bathe"},
    {"no navigation row for a cat with a need",
     [](TempDataFolder& d) {
         // Setting the flag on every row leaves none for the opposite value, which is what the
         // message names.
         Edit(d, "NavgateWeightExcelData", [](json& t) {
             for (auto& row : t["items"]) row["HasEager"] = true;
         });
     },
     "ExcelAsset/NavgateWeightExcelData.json", "", "HasEager", "no row with HasEager false"},
    {"cat without teeth-brushing pictures",
     [](TempDataFolder& d) { Edit(d, "CatSpriteInfo", [](json& t) { t["list"].erase(t["list"].begin()); }); },
     "ExcelAsset/CatSpriteInfo.json", "", "catId", "no entry for cat 1"},
    {"bad nested tuning field",
     [](TempDataFolder& d) {
         // The braces make a two-element array where a range is expected. The column is given as a
         // dotted path because the field sits inside another one.
         Edit(d, "GameStaticData", [](json& t) { t["dragLimit"]["xLimit"] = {-6, 10}; });
     },
     "ExcelAsset/GameStaticData.json", "", "dragLimit.xLimit", "expected a number range"},
};

TEST(DataValidatorTest, BrokenCopiesAreReportedNamingTheFile) {
    for (const BrokenCopy& c : kBrokenCopies) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's damage out of the next.
        TempDataFolder data;
        data.CopyShippedTables();
        c.breakIt(data);
        auto problems = ValidateGameData();
        bool found = false;
        // One change may cause several reports, so other problems are tolerated. It takes a single
        // problem matching file, row, column and message together; parts spread over different
        // problems do not count.
        for (const auto& p : problems)
            if (p.file == c.file && (c.row.empty() || p.row == c.row) && p.column == c.column &&
                p.message.find(c.message) != std::string::npos)
                found = true;
        // A failed expectation does not stop the loop, so one run shows every case that misses its
        // report.
        EXPECT_TRUE(found) << "expected " << c.file << " row " << c.row << " column " << c.column << ": "
                           << c.message << "\ngot:\n"
                           << Describe(problems);
    }
}

TEST(DataValidatorTest, AnUnreadableValueIsReportedOnceWithoutFollowOnReports) {
    // The faulty row still counts as cat 2 for the other tables, and its bad array is not checked again.
    TempDataFolder data;
    data.CopyShippedTables();
    Edit(data, "CatBaseInfoExcelData", [](json& t) {
        // A text where an array belongs. Checking the length or the threshold against it as well
        // would add further problems for the same mistake.
        Row(t, 2)["MaxEagerValues"] = "full";
        Row(t, 2)["InSale"] = "yes";
    });
    auto problems = ValidateGameData();
    // Exactly two, one for each damaged field. A further one could come from another table failing
    // to find cat 2. The assertion also guards the indexing below.
    ASSERT_EQ(problems.size(), 2u) << Describe(problems);
    EXPECT_EQ(
        FormatProblem(problems[0]),
        "ExcelAsset/CatBaseInfoExcelData.json: row 2 (Id 2), column MaxEagerValues: expected an array of "
        "int32, found a text (\"full\")");
    EXPECT_EQ(problems[1].column, "InSale");
}

TEST(DataValidatorTest, AnEmptyDataFolderReportsEveryFileMissingWithoutFailingFurther) {
    // CopyShippedTables is left out on purpose: the folder exists but holds no tables.
    TempDataFolder data;
    auto problems = ValidateGameData();
    // One problem for each file the validator expects, so this number has to change whenever a
    // data file is added or removed.
    ASSERT_EQ(problems.size(), 23u) << Describe(
        problems);  // the tables, records and the fly, bounce and jump-up levels
    // References between tables must stay silent when the tables are absent; otherwise messages
    // other than this one would appear.
    for (const auto& p : problems) EXPECT_EQ(p.message, "file missing") << FormatProblem(p);
}

}  // namespace
