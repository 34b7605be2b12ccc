/*
 * Tests how JSON data files turn into game tables, records and lookups. The tests write small
 * documents into a temporary folder, load them, and check the values, the collected problems or
 * the logged errors. DataAssetManager is called directly for loading faults, while GameDataManager
 * looks up rows in tables that it loads on demand. Art goes through AssetManager, whose loaders
 * are registered per type and outlast a test unless cleared, and plain row lists go through
 * JsonReader. A file must be written before the lookup that needs it, and a LogCapture must exist
 * before the call whose errors are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatAnimationExcelData.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/GameDataManager.h"
#include "game/foundation/GameStaticData.h"
#include "game/foundation/InteractableItemExcelData.h"
#include "game/foundation/JsonReader.h"

using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// Wraps the rows in an object under "items", the shape that the table loader requires. An empty
// list still gives an empty array and not null, so Rows({}) is a valid table without rows.
json Rows(std::vector<json> rows) {
    return json{{"items", rows}};
}

// googletest builds a new fixture object for each test, so files written by one test are gone in
// the next, and a table that a test does not write counts as missing.
class TablesTest : public ::testing::Test {
protected:
    // The frame loop is shared by the whole process, so it is reset before a test, against what
    // another suite left, and again after it, for the objects that NewManager made.
    void SetUp() override { engine::FrameLoop::Reset(); }
    void TearDown() override { engine::FrameLoop::Reset(); }

    // A table may also be written after this call, as the retry test does, because the manager
    // reads it at the first lookup. The component belongs to its game object, and the tests do not
    // delete it.
    GameDataManager* NewManager() {
        return engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    }

    TempDataFolder data;
};

// An empty table still counts as loaded: LoadAsset gives an object and only the row lookup gives
// null. Duplicate ids are no error either; the earliest row in the file answers, so 1015 gives
// "first" although "second" has the same id.
TEST_F(TablesTest, GetExcelItemFindsTheFirstRowOfAnIdAndNothingInAnEmptyTable) {
    data.WriteTable("CatAnimationExcelData", Rows({}));
    auto empty = DataAssetManager::LoadAsset<CatAnimationExcelData>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetExcelItem(1015), nullptr);

    // Rewrites the file that was just loaded. The next direct LoadAsset has to read it again and
    // must not hand back the empty table.
    data.WriteTable("CatAnimationExcelData", Rows({{{"Id", 1015}, {"ClipName", "first"}},
                                                   {{"Id", 1046}, {"ClipName", "walk"}},
                                                   {{"Id", 1015}, {"ClipName", "second"}}}));
    auto clips = DataAssetManager::LoadAsset<CatAnimationExcelData>();
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(clips->GetExcelItem(1015), nullptr);
    EXPECT_EQ(clips->GetExcelItem(1015)->ClipName, "first");
    EXPECT_EQ(clips->GetExcelItem(1046)->ClipName, "walk");
    EXPECT_EQ(clips->GetExcelItem(9999), nullptr);
}

// Vectors are objects with the keys x, y and z. Their parts may be whole numbers, such as the 90
// in ItemAngle, although they are stored as floats; 7.66 has no exact float, so the checks use
// EXPECT_FLOAT_EQ.
TEST_F(TablesTest, RowsReadEveryColumnTypeIncludingVectorsAndRanges) {
    data.WriteTable("InteractableItemExcelData", Rows({{{"Id", 210},
                                                        {"ItemName", "BathTub"},
                                                        {"ItemPos", {{"x", 7.66}, {"y", 0}, {"z", -2.75}}},
                                                        {"ItemOffset", {{"x", 0}, {"y", 0.5}, {"z", 0.25}}},
                                                        {"ItemAngle", {{"x", 0}, {"y", 90}, {"z", 0}}},
                                                        {"InteractType", 1},
                                                        {"ObstacleCenter", {{"x", 0}, {"y", 0.25}, {"z", 0}}},
                                                        {"ObstacleSize", {{"x", 1}, {"y", 0.5}, {"z", 0.6}}},
                                                        {"GiftBoxName", "GiftBox_Coin"},
                                                        {"GiftBoxType", 1},
                                                        {"GiftBoxTextureName", "Gold"},
                                                        {"GiftScale", 1.5}}}));
    auto table = DataAssetManager::LoadAsset<InteractableItemExcelData>();
    ASSERT_NE(table, nullptr);
    const auto* tub = table->GetExcelItem(210);
    ASSERT_NE(tub, nullptr);
    EXPECT_EQ(tub->ItemName, "BathTub");
    EXPECT_FLOAT_EQ(tub->ItemPos.x, 7.66f);
    EXPECT_FLOAT_EQ(tub->ItemPos.z, -2.75f);
    EXPECT_FLOAT_EQ(tub->ItemAngle.y, 90.0f);
    EXPECT_EQ(tub->InteractType, 1);
    EXPECT_FLOAT_EQ(tub->GiftScale, 1.5f);
}

// One table row per fault: the faulty row is reported by file, row and column and left out; the good
// row beside it still loads.
TEST_F(TablesTest, FaultyRowsAreReportedByColumnAndLeftOut) {
    // The column must match exactly, while message is just a fragment that the reported text has
    // to contain.
    struct Case {
        const char* name;
        json badRow;
        const char* column;
        const char* message;
    };
    // This row has to be valid in every column. Each case expects exactly one problem and one
    // surviving row, so a fault here would break all of them at once.
    const json good = {{"Id", 1},
                       {"Cost", 0},
                       {"CatIcon", "i"},
                       {"CatHeadIcon", "h"},
                       {"CatNestIcon", "n"},
                       {"NestTex", "t"},
                       {"MaxEagerValues", {1000, 1000, 1000, 1000, 1000}},
                       {"InitialEagerValues", {0, 0, 0, 0, 0}},
                       {"InSale", true},
                       {"EagerPlayToyInterval", 3},
                       {"EagerPlayToyProbability", 0.1}};
    // Copies the good row and changes one column, which leaves a single fault per case. The Id
    // becomes 2 so that the bad row can be told from the good one, both in the report and among
    // the loaded items.
    auto with = [&](const char* column, json value) {
        json row = good;
        row["Id"] = 2;
        row[column] = value;
        return row;
    };
    // Erasing the key differs from setting it to null: the column is then absent, which is the
    // fault reported as missing.
    auto without = [&](const char* column) {
        json row = good;
        row["Id"] = 2;
        row.erase(column);
        return row;
    };
    // Types are not converted to fit: 1.5 is not rounded to an int, 1 is not taken as true, and
    // 5000000000 is above the int32 maximum of 2147483647 and must not wrap. Array elements are
    // counted from 0, so "x", the second value, is element 1.
    const Case cases[] = {
        {"text for an int", with("Cost", "cheap"), "Cost", "expected an int32, found a text (\"cheap\")"},
        {"fraction for an int", with("Cost", 1.5), "Cost", "expected an int32"},
        {"int beyond int32", with("Cost", 5000000000LL), "Cost", "expected an int32"},
        {"number for a bool", with("InSale", 1), "InSale", "expected true or false"},
        {"text in an int array", with("MaxEagerValues", {1000, "x", 1000, 1000, 1000}), "MaxEagerValues",
         "element 1: expected an int32"},
        {"number for a text", with("CatIcon", 7), "CatIcon", "expected a text"},
        {"missing required column", without("NestTex"), "NestTex", "missing required column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.WriteTable("CatBaseInfoExcelData", Rows({good, c.badRow}));
        // A new list for each case, so that the count of 1 below cannot include a problem from an
        // earlier case.
        DataProblems problems;
        auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>("CatBaseInfoExcelData", problems);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->items.size(), 1u);
        EXPECT_EQ(table->items[0].Id, 1);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, "ExcelAsset/CatBaseInfoExcelData.json");
        // The first number is the position of the row in the file, counted from 1, and the second
        // is its Id. Both are 2 here because the bad row is written second.
        EXPECT_EQ(problems[0].row, "2 (Id 2)");
        EXPECT_EQ(problems[0].column, c.column);
        EXPECT_THAT(problems[0].message, HasSubstr(c.message));
    }
}

TEST_F(TablesTest, UnknownColumnsAreReportedButOptionalColumnsMayBeLeftOut) {
    // CatSkipIcon and CatNestSkipIcon are not read by the game and may be absent; "Costs" is a typo.
    data.WriteTable("CatBaseInfoExcelData", Rows({{{"Id", 1},
                                                   {"Cost", 0},
                                                   {"Costs", 10},
                                                   {"CatIcon", "i"},
                                                   {"CatHeadIcon", "h"},
                                                   {"CatNestIcon", "n"},
                                                   {"NestTex", "t"},
                                                   {"MaxEagerValues", {1, 1, 1, 1, 1}},
                                                   {"InitialEagerValues", {0, 0, 0, 0, 0}},
                                                   {"InSale", false},
                                                   {"EagerPlayToyInterval", 3},
                                                   {"EagerPlayToyProbability", 0.1}}}));
    DataProblems problems;
    auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>("CatBaseInfoExcelData", problems);
    ASSERT_NE(table, nullptr);
    // The row is kept despite its problem, unlike a row with a wrong or missing value. The single
    // problem also shows that the two absent icon columns were not reported.
    EXPECT_EQ(table->items.size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].column, "Costs");
    EXPECT_EQ(problems[0].message, "unknown column");
}

// Three failures give null with one logged error each: no file, text that does not parse, and
// valid JSON of the wrong shape. The first error names just the asset; the other two name the
// file, since there is one to look into.
TEST_F(TablesTest, LoadAssetLogsMissingAssetsByNameAndBrokenOnesByFile) {
    LogCapture log;
    EXPECT_EQ(DataAssetManager::LoadAsset<CatAnimationExcelData>(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "CatAnimationExcelData丢失");

    // Cleared before each further step, so that the count of 1 belongs to the load just made.
    log.errors.clear();
    // The comma before the closing brace makes the text invalid. It goes through Write because
    // WriteTable dumps a json value and so cannot produce broken text.
    data.Write("ExcelAsset/CatAnimationExcelData.json", "{\"items\": [ {\"Id\": 1, } ]}");
    EXPECT_EQ(DataAssetManager::LoadAsset<CatAnimationExcelData>(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("ExcelAsset/CatAnimationExcelData.json: not valid JSON"));
    EXPECT_THAT(log.errors[0], HasSubstr("line 1"));

    log.errors.clear();
    // This parses, but the top level is an array and has no "items". It is refused as a whole and
    // not read as a table without rows.
    data.WriteTable("CatAnimationExcelData", json::array({1, 2}));
    EXPECT_EQ(DataAssetManager::LoadAsset<CatAnimationExcelData>(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("expected an object with an array \"items\""));
}

// The record is one object and not a list of rows, so it is written without Rows. Fields that are
// absent, such as catRunSpeed, keep the value from the constructor and are not reported as
// missing.
TEST_F(TablesTest, GameStaticDataKeepsConstructorDefaultsAndChecksNestedFields) {
    data.WriteTable(
        "GameStaticData",
        {{"dragLimit", {{"xLimit", {{"x", -6}, {"y", 10}}}, {"zLimit", {{"x", -3}, {"y", "far"}}}}},
         {"catCarryAnimationId", {1047}},
         {"reduceHatchTimes", {{{"minRemain", 0}, {"maxRemain", 30}, {"perReduceTime", 5}}}},
         {"catEagerCheckInterval", 6},
         {"eagerTriggerThreshold", {0, 0, 1000, 1000, 1000}},
         {"clearEagerCoinLimit", {{"x", 5}, {"y", 11}}},
         {"noClearEagerCoinLimit", {{"x", 1}, {"y", 4}}}});
    DataProblems problems;
    auto record = DataAssetManager::LoadAsset<GameStaticData>("GameStaticData", problems);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->modelScaleCoefficient, 3.0f);
    EXPECT_FLOAT_EQ(record->catRunSpeed, 3.0f);
    EXPECT_FLOAT_EQ(record->catWalkSpeed, 0.6f);
    EXPECT_FLOAT_EQ(record->catInteractColdTime, 30.0f);
    EXPECT_FLOAT_EQ(record->catInteractDistance, 2.0f);
    EXPECT_FLOAT_EQ(record->catInteractAngles, 10.0f);
    // The good half of dragLimit is read although zLimit beside it holds the text "far". A bad
    // nested field is reported under its dotted path and does not make the whole load fail.
    EXPECT_FLOAT_EQ(record->dragLimit.xLimit.y, 10.0f);
    ASSERT_EQ(record->reduceHatchTimes.size(), 1u);
    EXPECT_FLOAT_EQ(record->reduceHatchTimes[0].perReduceTime, 5.0f);
    EXPECT_EQ(record->clearEagerCoinLimit, glm::ivec2(5, 11));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].column, "dragLimit.zLimit");
    EXPECT_THAT(problems[0].message, HasSubstr("expected a number range {\"x\", \"y\"}"));
}

// Weight rows whose every column holds a different number, so that a column mix-up shows.
json WeightRows() {
    // The tens digit tells the row and the units digit the column: 13 is Toilet in the first row
    // and 23 is Toilet in the second. The weight test computes its expected values from this
    // pattern, so changed numbers must keep it.
    return Rows({{{"Id", 1015},
                  {"NoEager", 10},
                  {"Drink", 11},
                  {"Eat", 12},
                  {"Toilet", 13},
                  {"Sleep", 14},
                  {"PlayToy", 15},
                  {"Bathe", 16},
                  {"Num", {{"x", 0}, {"y", 0}}},
                  {"Time", {{"x", 2}, {"y", 4}}}},
                 {{"Id", 1001},
                  {"NoEager", 20},
                  {"Drink", 21},
                  {"Eat", 22},
                  {"Toilet", 23},
                  {"Sleep", 24},
                  {"PlayToy", 25},
                  {"Bathe", 26},
                  {"Num", {{"x", 1}, {"y", 3}}},
                  {"Time", {{"x", 0}, {"y", 0}}}}});
}

TEST_F(TablesTest, WeightListsTakeTheColumnOfTheNeedStateByName) {
    data.WriteTable("IdleClipWeightDataExcelData", WeightRows());
    json click = WeightRows();
    // The click table is written with weights alone, so both range columns are taken out of each
    // copied row; the comma joins the two erase calls into one loop body.
    for (auto& row : click["items"]) row.erase("Num"), row.erase("Time");
    data.WriteTable("ClickClipWeightDataExcelData", click);
    GameDataManager* manager = NewManager();

    // The offsets are the units digits of WeightRows and do not follow the order of this list:
    // PlayToy is 5 and Bathe is 6, although Bathe stands first. For Sleep, offset 4, the two rows
    // must give 14 and 24.
    const std::pair<CatEagerState, int> expected[] = {
        {CatEagerState::NoEager, 0}, {CatEagerState::Drink, 1}, {CatEagerState::Eat, 2},
        {CatEagerState::Toilet, 3},  {CatEagerState::Sleep, 4}, {CatEagerState::Bathe, 6},
        {CatEagerState::PlayToy, 5},
    };
    for (auto [state, offset] : expected) {
        SCOPED_TRACE(static_cast<int>(state));
        auto idle = manager->GetIdleWeightList(state);
        ASSERT_EQ(idle.size(), 2u);
        EXPECT_EQ(idle[0].Weight, 10 + offset);
        EXPECT_EQ(idle[1].Weight, 20 + offset);
        auto taps = manager->GetClickWeightList(state);
        ASSERT_EQ(taps.size(), 2u);
        EXPECT_EQ(taps[0].Weight, 10 + offset);
        EXPECT_EQ(taps[1].clipId, 1001);
    }
    // The entries keep the order of the file and are not sorted by id, so 1015 comes before 1001.
    // Num is read as a pair of whole numbers and Time as a pair of floats.
    auto idle = manager->GetIdleWeightList(CatEagerState::NoEager);
    EXPECT_EQ(idle[0].clipId, 1015);
    EXPECT_EQ(idle[0].numVec, glm::ivec2(0, 0));
    EXPECT_EQ(idle[0].timeVec, glm::vec2(2, 4));
    EXPECT_EQ(idle[1].numVec, glm::ivec2(1, 3));
    // A state that names no column weighs nothing.
    for (const auto& entry : manager->GetIdleWeightList(static_cast<CatEagerState>(7)))
        EXPECT_EQ(entry.Weight, 0);
}

// The argument is compared with HasEager and the first equal row wins: true matches rows 2 and 3,
// and row 2 supplies 40 and 60. That one row becomes two entries, NavWeight with Navgate true and
// then IdleWeight with Navgate false.
TEST_F(TablesTest, GetNavWeightTakesTheRowWhoseHasEagerEqualsTheArgument) {
    data.WriteTable("NavgateWeightExcelData",
                    Rows({{{"Id", 1}, {"HasEager", false}, {"NavWeight", 20}, {"IdleWeight", 80}},
                          {{"Id", 2}, {"HasEager", true}, {"NavWeight", 40}, {"IdleWeight", 60}},
                          {{"Id", 3}, {"HasEager", true}, {"NavWeight", 1}, {"IdleWeight", 1}}}));
    GameDataManager* manager = NewManager();
    auto noNeed = manager->GetNavWeight(true);
    ASSERT_EQ(noNeed.size(), 2u);
    EXPECT_TRUE(noNeed[0].Navgate);
    EXPECT_EQ(noNeed[0].Weight, 40);
    EXPECT_FALSE(noNeed[1].Navgate);
    EXPECT_EQ(noNeed[1].Weight, 60);
    auto withNeed = manager->GetNavWeight(false);
    ASSERT_EQ(withNeed.size(), 2u);
    EXPECT_EQ(withNeed[0].Weight, 20);
    EXPECT_EQ(withNeed[1].Weight, 80);

    // Now no row has HasEager false, so asking for it gives an empty list, which callers must
    // expect. A second manager does the lookup, so the rewritten file is read whatever the first
    // one still holds.
    data.WriteTable("NavgateWeightExcelData",
                    Rows({{{"Id", 1}, {"HasEager", true}, {"NavWeight", 1}, {"IdleWeight", 1}}}));
    EXPECT_TRUE(NewManager()->GetNavWeight(false).empty());
}

// A failed load is not remembered. The two lookups before the file exists each try again and each
// log an error, and the same manager then finds the table once it has been written.
TEST_F(TablesTest, AccessorRetriesAFailedLoadAndKeepsASuccessfulOne) {
    LogCapture log;
    GameDataManager* manager = NewManager();
    EXPECT_EQ(manager->CatNumRuleExcelData(), nullptr);
    // The fallback to the nearest row needs a loaded table, so without one the result is null.
    EXPECT_EQ(manager->GetEagerRule(1), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"CatNumRuleExcelData丢失", "CatNumRuleExcelData丢失"}));

    json rule = {{"Id", 2},
                 {"HatchTime", 0.5},
                 {"PerMinChangeValue", {-10, -8, 5, 4, 2}},
                 {"PerFeedAdd", 600},
                 {"PerDrinkAdd", 500},
                 {"PlayToyCD", {{"x", 60}, {"y", 180}}},
                 {"SleepTime", {{"x", 120}, {"y", 300}}},
                 {"MaxTrashCount", 3},
                 {"OnLineTrashGenInterval", {{"x", 90}, {"y", 180}}},
                 {"OfflineTrashGenIntervale", 1800},
                 {"EagerCD", 30}};
    data.WriteTable("CatNumRuleExcelData", Rows({rule}));
    const CatNumRuleExcelItem* row = manager->GetEagerRule(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PerDrinkAdd, 500);
    EXPECT_EQ(row->SleepTime, glm::ivec2(120, 300));
    EXPECT_EQ(manager->GetEagerRule(1), row) << "no row for one cat: the nearest count's row";

    // Loaded once, the table stays: the file going away changes nothing.
    data.Remove("ExcelAsset/CatNumRuleExcelData.json");
    // This compares addresses and not contents: the row found earlier still belongs to the table
    // in use.
    EXPECT_EQ(manager->GetEagerRule(2), row);
}

// A lookup by a value that several rows share takes the first of them. "Cat_Drink" names clips
// 1020 and 1099 and gives 1020; item 214 is in correspondence rows 1 and 3 and gives row 1.
TEST_F(TablesTest, ClipAndCorrespondenceLookups) {
    data.WriteTable("CatAnimationExcelData", Rows({{{"Id", 1020}, {"ClipName", "Cat_Drink"}},
                                                   {{"Id", 1021}, {"ClipName", "Cat_Eat"}},
                                                   {{"Id", 1099}, {"ClipName", "Cat_Drink"}}}));
    // EndFrame is absent from the first row, which is still found below, so that column is
    // optional.
    data.WriteTable(
        "ClipCorrespondenceExcelData",
        Rows({{{"Id", 1}, {"InteractItemId", 214}, {"ClipId", 1020}, {"StartFrame", 3}},
              {{"Id", 2}, {"InteractItemId", 215}, {"ClipId", 1021}, {"StartFrame", 5}, {"EndFrame", 60}},
              {{"Id", 3}, {"InteractItemId", 214}, {"ClipId", 1021}, {"StartFrame", 0}}}));
    GameDataManager* manager = NewManager();
    EXPECT_EQ(manager->GetClipId("Cat_Drink"), 1020);
    // An unknown name gives an empty optional, which cannot be mistaken for an id as a number
    // could.
    EXPECT_EQ(manager->GetClipId("Cat_Fly"), std::nullopt);
    const auto* bowl = manager->GetClipCorrespondencelItemByInteractItemId(214);
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->Id, 1);
    EXPECT_FLOAT_EQ(bowl->StartFrame, 3.0f);
    EXPECT_EQ(manager->GetClipCorrespondencelItemByInteractItemId(999), nullptr);
    ASSERT_NE(manager->GetClipCorrespondencelItemById(2), nullptr);
    EXPECT_EQ(manager->GetClipCorrespondencelItemById(2)->InteractItemId, 215);
}

// The art types of these tests hold just the path they were loaded from, which makes the path
// built by AssetManager visible. Loaders are kept per type, so a second type is needed to try one
// that has none.
struct FakeClip {
    std::string path;
};
struct FakeModel {
    std::string path;
};

TEST_F(TablesTest, AssetManagerBuildsPathsAndLogsMissingArtByName) {
    std::vector<std::string> asked;
    AssetManager::SetLoader<FakeModel>([&](const std::string& path) -> std::shared_ptr<FakeModel> {
        // The path is recorded before the answer is chosen, so requests that fail are checked as
        // well. A null result is how a loader says that the art is missing.
        asked.push_back(path);
        return path == "CatPrefabs/Teen" ? std::make_shared<FakeModel>(FakeModel{path}) : nullptr;
    });
    auto teen = AssetManager::GetCatPrefab<FakeModel>(CatGrowState::Teen);
    ASSERT_NE(teen, nullptr);
    EXPECT_EQ(teen->path, "CatPrefabs/Teen");

    LogCapture log;
    EXPECT_EQ(AssetManager::GetCatPrefab<FakeModel>(CatGrowState::Kitten), nullptr);
    EXPECT_EQ(AssetManager::LoadInteractableItem<FakeModel>("BathTub"), nullptr);
    EXPECT_EQ(AssetManager::LoadGift<FakeModel>("GiftBox_Coin"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"CatPrefabs/Teen", "CatPrefabs/Kitten",
                                               "InteractableItem/BathTub", "GiftBox/GiftBox_Coin"}));
    // The errors give the bare name without its folder: the path asked for is
    // InteractableItem/BathTub, but the log says BathTub.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Kitten丢失", "BathTub丢失", "GiftBox_Coin丢失"}));

    // A kind nobody registered a loader for counts as missing.
    log.errors.clear();
    // This holds only while no FakeClip loader is registered, so a test that sets one has to clear
    // it at its end.
    EXPECT_FALSE(AssetManager::HasLoader<FakeClip>());
    EXPECT_EQ(AssetManager::LoadAnimationClip<FakeClip>("Cat_Walk"), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Cat_Walk丢失"}));
    // The registered loader refers to the local vector asked, so it has to be removed before that
    // vector goes out of scope.
    AssetManager::SetLoader<FakeModel>(nullptr);
}

TEST_F(TablesTest, GetCatAnimationClipLoadsTheClipNamedByTheRowFromClips) {
    data.WriteTable("CatAnimationExcelData", Rows({{{"Id", 1046}, {"ClipName", "Cat_Walk"}}}));
    // This loader accepts every path, so the null for 1047 below comes from the missing table row
    // and not from missing art.
    AssetManager::SetLoader<FakeClip>(
        [](const std::string& path) { return std::make_shared<FakeClip>(FakeClip{path}); });
    GameDataManager* manager = NewManager();
    // The id leads to the row, its ClipName is Cat_Walk, and the folder is put in front to give
    // Clips/Cat_Walk.
    auto clip = manager->GetCatAnimationClip<FakeClip>(1046);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, "Clips/Cat_Walk");
    EXPECT_EQ(manager->GetCatAnimationClip<FakeClip>(1047), nullptr);
    AssetManager::SetLoader<FakeClip>(nullptr);
}

struct JumpRow {
    int id = 0;
    float height = 0;
};
// nlohmann/json finds this function through the type of its argument, so it must stay in the
// namespace of JumpRow. Both at, on a missing key, and get_to, on a wrong type, throw, so a bad
// row fails and does not keep the zeros of JumpRow.
void from_json(const json& j, JumpRow& row) {
    j.at("id").get_to(row.id);
    j.at("height").get_to(row.height);
}

TEST_F(TablesTest, JsonReaderReturnsTheDataArrayOrNothingWithAnError) {
    // These files lie directly in the data folder, not in ExcelAsset, and keep their rows under
    // "Data" instead of "items". The whole number 3 is accepted for the float height.
    data.Write("UpJump.json", R"({"Data": [{"id": 1, "height": 2.5}, {"id": 2, "height": 3}]})");
    auto rows = JsonReader<JumpRow>::LoadData("UpJump");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_FLOAT_EQ(rows[0].height, 2.5f);

    LogCapture log;
    EXPECT_TRUE(JsonReader<JumpRow>::LoadData("PetFly").empty());
    // One bad row empties the whole result although the first row is good, whereas a table drops
    // just the faulty row. Rows are counted from 1, so "two" is reported for row 2.
    data.Write("FeiTan.json", R"({"Data": [{"id": 1, "height": 2}, {"id": "two", "height": 3}]})");
    EXPECT_TRUE(JsonReader<JumpRow>::LoadData("FeiTan").empty());
    // The text has 11 characters and stops inside the array, so the parser meets the end of input
    // at column 12.
    data.Write("FeiTan.json", R"({"Data": [ )");
    EXPECT_TRUE(JsonReader<JumpRow>::LoadData("FeiTan").empty());
    // The log was not cleared between the steps, so it holds one error for each of the three
    // failures, in call order.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "PetFly丢失");
    EXPECT_THAT(log.errors[1], HasSubstr("FeiTan: row 2:"));
    EXPECT_THAT(log.errors[2], HasSubstr("FeiTan: not valid JSON: line 1, column 12: syntax error"));
}

}  // namespace
