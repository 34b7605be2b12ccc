/*
 * Checks the shipped data as a whole and returns the faults as a list of problems.
 * ValidateGameData runs one Validator, which first loads the tables with their faulty rows kept
 * and then goes through them check by check, comparing values with their ranges and ids with the
 * tables they point to. The checks share id sets that earlier ones fill, so their order in Run
 * matters. Add drops a finding whose file, row and column already had a reading fault. A table
 * that failed to load is a null pointer, and the checks that need it are skipped.
 */
#include "DataValidator.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "CatBaseInfoExcelData.h"
#include "CatBathSpriteInfo.h"
#include "CatDressExcelData.h"
#include "CatEagerState.h"
#include "CatSpriteInfo.h"
#include "ClipClassifyExcelData.h"
#include "DailyRewardData.h"
#include "DataAssetManager.h"
#include "DecorateItemInfoExcelData.h"
#include "DressType.h"
#include "DressUnlockType.h"
#include "ExcelRowsReader.h"
#include "FeiTanModel.h"
#include "GameDataManager.h"
#include "GameStaticData.h"
#include "GiftBoxType.h"
#include "LevelRewaradExcelData.h"
#include "PetFlyModel.h"
#include "SceneItemType.h"
#include "TinyGameInfoData.h"
#include "UpJumpModel.h"
#include "WP_CatInfoExcelData.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"

namespace {

// Clip ids the game plays by number: the default clips of the cat's animation states, the idle clips
// with props, the greetings, and the tap reactions with their own handling.
const int kClipsPlayedByCode[] = {1002, 1010, 1011, 1012, 1015, 1016, 1018, 1019, 1029, 1031,
                                  1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1045, 1046,
                                  1052, 1053, 1054, 1055, 1057, 1058, 1059, 1061, 1062, 1063};
// Items the game hands out or treats specially by id: the cave bed, the first water and food bowls, the
// decoration sign.
const int kSpecialItems[] = {203, 214, 215, 241};

// Indexed by the position in a need array, so 0 is drink and 4 is bathe.
const char* const kNeedNames[] = {"drink", "eat", "toilet", "sleep", "bathe"};
// Indexed by the number of a CatEagerState, which puts it one step off kNeedNames: drink is 0
// there and 1 here. These names also serve as the column names in weight problems.
const char* const kStateNames[] = {"NoEager", "Drink", "Eat", "Toilet", "Sleep", "Bathe", "PlayToy"};
// The largest total of one weight column: weights are ints, and a column adding up to more is a slip.
constexpr long long kMaxWeightSum = 2147483647;

// Gives the same label the loader puts into its problems, for example
// "ExcelAsset/CatSpriteInfo.json". Add compares labels as text, so a different spelling here would
// let a fault be reported twice.
std::string File(const char* assetName) {
    return DataAssetManager::FileLabel(std::string(DataAssetManager::Folder) + assetName);
}

// Holds the loaded tables, the id sets and the problem list of one pass. It is built for a single
// Run: a second one would append to the same list and take the findings of the first for reading
// faults.
class Validator {
public:
    DataProblems problems;

    // Load has to come first. CheckCats, CheckClips and CheckItems fill catIds, clipIds and
    // itemIds, so they must stay ahead of the checks that look ids up there. A reference check
    // moved before its filler would see an empty set and report every id as unknown.
    void Run() {
        Load();
        CheckCats();
        CheckRules();
        CheckStaticData();
        CheckClips();
        CheckWeights();
        CheckItems();
        CheckDresses();
        CheckDecorations();
        CheckDailyRewards();
        CheckWaterPark();
        CheckSprites();
        CheckTinyGames();
        CheckBounceLevels();
        CheckFlyLevels();
        UpJumpModel::Load(problems);  // the jump-up tower's level list
    }

private:
    template <class T>
    std::shared_ptr<const T> LoadOne() {
        // Faulty rows stay in so that the ids they carry still count for the checks across tables.
        return DataAssetManager::LoadAsset<T>(T::AssetName, problems, nullptr, /*keepFaultyRows=*/true);
    }

    // A table that is missing or cannot be read at all leaves its pointer null and the reason in
    // problems; the other tables are still loaded and checked.
    void Load() {
        cats = LoadOne<CatBaseInfoExcelData>();
        rules = LoadOne<CatNumRuleExcelData>();
        dresses = LoadOne<CatDressExcelData>();
        materials = LoadOne<CatMaterialExcelData>();
        clips = LoadOne<CatAnimationExcelData>();
        idleWeights = LoadOne<IdleClipWeightDataExcelData>();
        clickWeights = LoadOne<ClickClipWeightDataExcelData>();
        navWeights = LoadOne<NavgateWeightExcelData>();
        correspondences = LoadOne<ClipCorrespondenceExcelData>();
        items = LoadOne<InteractableItemExcelData>();
        decorations = LoadOne<DecorateItemInfoExcelData>();
        pets = LoadOne<WP_CatInfoExcelData>();
        rewards = LoadOne<LevelRewaradExcelData>();
        classify = LoadOne<ClipClassifyExcelData>();
        tinyGames = LoadOne<TinyGameInfoData>();
        sleepClips = LoadOne<SleepClipDataExcelData>();
        staticData = LoadOne<GameStaticData>();
        spriteInfo = LoadOne<CatSpriteInfo>();
        bathSpriteInfo = LoadOne<CatBathSpriteInfo>();
        dailyRewards = LoadOne<DailyRewardData>();
        // Taken after the last load, while problems holds nothing but reading faults. The bounce,
        // fly and jump-up levels are read later, so their reading faults are not in this set.
        for (const auto& p : problems) unreadable.insert({p.file, p.row, p.column});
    }

    // A value that could not be read is reported once: checks of its default stay quiet.
    void Add(const std::string& file, const std::string& row, const std::string& column,
             const std::string& message) {
        // All three texts must match. If Cost of one row could not be read, a later complaint
        // about Cost in that row is dropped, while one about another column of the row still gets
        // through. Findings of the checks themselves do not enter the set, so a column with two
        // different faults is reported twice.
        if (unreadable.count({file, row, column})) return;
        problems.push_back({file, row, column, message});
    }

    template <class Table>
    std::string Row(const Table& table, size_t index) {
        // The Id is passed along so that the label can name it, as in "3 (Id 214)". The index
        // counts from 0.
        return ExcelRowLabel(index, &table.items[index].Id);
    }

    // Reports every Id met before in the table; lookups take the first row of an Id.
    template <class Table>
    void CheckUniqueIds(const std::shared_ptr<const Table>& table) {
        if (!table) return;
        // Maps each Id to the index where it first stood. emplace leaves an existing entry alone,
        // so with the Ids 5, 7, 5 the third row is reported as a duplicate of row 1, and a fourth
        // row with Id 5 would name row 1 as well.
        std::map<int, size_t> first;
        for (size_t i = 0; i < table->items.size(); ++i) {
            auto [it, inserted] = first.emplace(table->items[i].Id, i);
            if (!inserted)
                Add(File(Table::AssetName), Row(*table, i), "Id",
                    "duplicate Id " + std::to_string(table->items[i].Id) + " (first at row " +
                        std::to_string(it->second + 1) + "; lookups use that one)");
        }
    }

    // A null table gives an empty set. The reference checks therefore also test the table pointer,
    // since the set alone cannot tell "not loaded" from "no rows".
    template <class Table>
    static std::set<int> Ids(const std::shared_ptr<const Table>& table) {
        std::set<int> ids;
        if (table)
            for (const auto& row : table->items) ids.insert(row.Id);
        return ids;
    }

    // Returns whether the array may be indexed up to kNeedLevelCount. The result is false even
    // when Add keeps quiet about the column, so callers can rely on it before they read elements.
    bool CheckNeedArray(const std::string& file, const std::string& row, const char* column,
                        const std::vector<int>& values) {
        if (values.size() == static_cast<size_t>(kNeedLevelCount)) return true;
        Add(file, row, column,
            "expected 5 elements (drink, eat, toilet, sleep, bathe), found " + std::to_string(values.size()));
        return false;
    }

    // Checks a pair used as lower and upper bound. The two tests are independent: with minimum 1,
    // the pair (0, -2) gives both messages and (5, 2) only the first. Equal values pass, and y
    // needs no test of its own, because x >= minimum and x <= y bound it too.
    void CheckRange(const std::string& file, const std::string& row, const char* column, double x, double y,
                    double minimum) {
        if (x > y) Add(file, row, column, "x must not be greater than y");
        if (x < minimum) Add(file, row, column, "x below " + std::to_string(static_cast<int>(minimum)));
    }

    // The valid values are 0 to count - 1, so count must grow together with the enum and with the
    // list in names.
    void CheckEnum(const std::string& file, const std::string& row, const char* column, int value, int count,
                   const char* names) {
        if (value < 0 || value >= count)
            Add(file, row, column, std::to_string(value) + " is not one of " + names);
    }

    // Stays quiet when the clip table did not load; otherwise each reference to a clip would be
    // reported on top of the one real cause. Needs clipIds, which CheckClips fills.
    void CheckClipRef(const std::string& file, const std::string& row, const std::string& column,
                      int clipId) {
        if (clips && !clipIds.count(clipId))
            Add(file, row, column,
                "clip " + std::to_string(clipId) + " is not a row of CatAnimationExcelData");
    }

    // Works like CheckClipRef, with itemIds filled by CheckItems. Callers must sort out values
    // that stand for "no item" before they call.
    void CheckItemRef(const std::string& file, const std::string& row, const char* column, int itemId) {
        if (items && !itemIds.count(itemId))
            Add(file, row, column,
                "item " + std::to_string(itemId) + " is not a row of InteractableItemExcelData");
    }

    // Needs catIds from CheckCats and is quiet when the cat table did not load.
    void CheckCatRef(const std::string& file, const std::string& row, const char* column, int catId) {
        if (cats && !catIds.count(catId))
            Add(file, row, column, "cat " + std::to_string(catId) + " is not a row of CatBaseInfoExcelData");
    }

    void CheckCats() {
        CheckUniqueIds(cats);
        // Filled before the early return, and used by the later checks of daily rewards, arcade
        // games, water park and sprites.
        catIds = Ids(cats);
        if (!cats) return;
        const std::string file = File(CatBaseInfoExcelData::AssetName);
        if (cats->items.empty())
            Add(file, "", "", "no cat rows: the first row is the cat of the first start");
        for (size_t i = 0; i < cats->items.size(); ++i) {
            const auto& cat = cats->items[i];
            const std::string row = Row(*cats, i);
            bool sizesOk = CheckNeedArray(file, row, "MaxEagerValues", cat.MaxEagerValues);
            // The call stands left of && so that it runs even when the first array had the wrong
            // size; the other way round, the second fault would stay hidden until the first was
            // mended.
            sizesOk = CheckNeedArray(file, row, "InitialEagerValues", cat.InitialEagerValues) && sizesOk;
            if (cat.Cost < 0) Add(file, row, "Cost", "negative price");
            if (cat.EagerPlayToyInterval <= 0)
                Add(file, row, "EagerPlayToyInterval", "must be above 0 minutes");
            if (cat.EagerPlayToyProbability < 0 || cat.EagerPlayToyProbability > 1)
                Add(file, row, "EagerPlayToyProbability", "must lie in [0, 1]");
            // Without five elements in both arrays the loop below would read past the end of one
            // of them.
            if (!sizesOk) continue;
            for (int k = 0; k < kNeedLevelCount; ++k) {
                if (cat.MaxEagerValues[k] <= 0)
                    Add(file, row, "MaxEagerValues", std::string(kNeedNames[k]) + " maximum must be above 0");
                // The level is compared with the maximum of the same need. With a drink maximum of
                // 100, a start level of 120 gives "drink level 120 outside [0, 100]", while 0 and
                // 100 both pass.
                if (cat.InitialEagerValues[k] < 0 || cat.InitialEagerValues[k] > cat.MaxEagerValues[k])
                    Add(file, row, "InitialEagerValues",
                        std::string(kNeedNames[k]) + " level " + std::to_string(cat.InitialEagerValues[k]) +
                            " outside [0, " + std::to_string(cat.MaxEagerValues[k]) + "]");
            }
        }
    }

    void CheckRules() {
        CheckUniqueIds(rules);
        if (!rules) return;
        const std::string file = File(CatNumRuleExcelData::AssetName);
        std::set<int> counts = Ids(rules);
        // The number of cat rows sets how many counts need a rule. With three cats and rule rows 1
        // and 3, the loop reports "no rule row for 2 cats (needed for every count 1..3)". Rows
        // above the number of cats are not reported.
        if (cats)
            for (size_t n = 1; n <= cats->items.size(); ++n)
                if (!counts.count(static_cast<int>(n)))
                    Add(file, "", "Id",
                        "no rule row for " + std::to_string(n) + (n == 1 ? " cat" : " cats") +
                            " (needed for every count 1.." + std::to_string(cats->items.size()) + ")");
        for (size_t i = 0; i < rules->items.size(); ++i) {
            const auto& rule = rules->items[i];
            const std::string row = Row(*rules, i);
            CheckNeedArray(file, row, "PerMinChangeValue", rule.PerMinChangeValue);
            if (rule.HatchTime < 0) Add(file, row, "HatchTime", "negative hatching time");
            CheckRange(file, row, "PlayToyCD", rule.PlayToyCD.x, rule.PlayToyCD.y, 0);
            // The minimum is 1 here and for OnLineTrashGenInterval, so a length of 0 seconds is a
            // fault, whereas PlayToyCD may be 0.
            CheckRange(file, row, "SleepTime", rule.SleepTime.x, rule.SleepTime.y, 1);
            CheckRange(file, row, "OnLineTrashGenInterval", rule.OnLineTrashGenInterval.x,
                       rule.OnLineTrashGenInterval.y, 1);
            // The value is the seconds of absence per rubbish piece, so 0 would give no meaningful
            // number of pieces.
            if (rule.OfflineTrashGenIntervale <= 0)
                Add(file, row, "OfflineTrashGenIntervale", "must be above 0");
            if (rule.MaxTrashCount < 0) Add(file, row, "MaxTrashCount", "negative count");
            if (rule.EagerCD < 0) Add(file, row, "EagerCD", "negative cool-down");
            if (rule.PerFeedAdd < 0) Add(file, row, "PerFeedAdd", "negative");
            if (rule.PerDrinkAdd < 0) Add(file, row, "PerDrinkAdd", "negative");
        }
    }

    void CheckStaticData() {
        if (!staticData) return;
        const std::string file = File(GameStaticData::AssetName);
        const auto& d = *staticData;
        // The array size is checked even without a cat table, because it stands on the left of &&.
        // The comparison with the cats runs only for an array of the right size.
        if (CheckNeedArray(file, "", "eagerTriggerThreshold", d.eagerTriggerThreshold) && cats) {
            // One set of thresholds serves the whole table, so each has to fit the maximum of
            // every cat. A drink threshold of 80 passes for a cat with maximum 100 and is reported
            // for one with maximum 60, and the message names that cat.
            for (const auto& cat : cats->items) {
                // CheckCats has already dealt with an array of the wrong size; here the cat is
                // only passed over so that the index below stays in range.
                if (cat.MaxEagerValues.size() != static_cast<size_t>(kNeedLevelCount)) continue;
                for (int k = 0; k < kNeedLevelCount; ++k) {
                    int t = d.eagerTriggerThreshold[k];
                    if (t < 0 || t > cat.MaxEagerValues[k])
                        Add(file, "", "eagerTriggerThreshold",
                            std::string(kNeedNames[k]) + " threshold " + std::to_string(t) + " outside [0, " +
                                std::to_string(cat.MaxEagerValues[k]) + "] of cat " + std::to_string(cat.Id));
                }
            }
        }
        if (d.catEagerCheckInterval <= 0) Add(file, "", "catEagerCheckInterval", "must be above 0 seconds");
        if (d.modelScaleCoefficient <= 0) Add(file, "", "modelScaleCoefficient", "must be above 0");
        if (d.catRunSpeed <= 0) Add(file, "", "catRunSpeed", "must be above 0");
        if (d.catWalkSpeed <= 0) Add(file, "", "catWalkSpeed", "must be above 0");
        // The limits are positions and may be negative, so the minimum is set far below them and
        // in practice only the order of x and y is tested.
        CheckRange(file, "", "dragLimit.xLimit", d.dragLimit.xLimit.x, d.dragLimit.xLimit.y, -1e9);
        CheckRange(file, "", "dragLimit.zLimit", d.dragLimit.zLimit.x, d.dragLimit.zLimit.y, -1e9);
        CheckRange(file, "", "clearEagerCoinLimit", d.clearEagerCoinLimit.x, d.clearEagerCoinLimit.y, 0);
        CheckRange(file, "", "noClearEagerCoinLimit", d.noClearEagerCoinLimit.x, d.noClearEagerCoinLimit.y,
                   0);
        // The ids in this list are looked up later, in CheckClips, because clipIds is not filled
        // yet at this point.
        if (d.catCarryAnimationId.empty()) Add(file, "", "catCarryAnimationId", "needs at least one clip id");
    }

    void CheckClips() {
        CheckUniqueIds(clips);
        // Has to stand before the reference checks further down in this method and in CheckWeights
        // and CheckItems.
        clipIds = Ids(clips);
        if (clips) {
            const std::string file = File(CatAnimationExcelData::AssetName);
            // Maps each name to the row that used it first. An empty name is reported and skipped,
            // so that several empty names do not also count as duplicates of one another.
            std::map<std::string, size_t> names;
            for (size_t i = 0; i < clips->items.size(); ++i) {
                const auto& name = clips->items[i].ClipName;
                if (name.empty()) {
                    Add(file, Row(*clips, i), "ClipName", "empty clip name");
                    continue;
                }
                auto [it, inserted] = names.emplace(name, i);
                if (!inserted)
                    Add(file, Row(*clips, i), "ClipName",
                        "clip name \"" + name + "\" already used by row " + std::to_string(it->second + 1) +
                            " (a clip's id is looked up by its name)");
            }
            // These ids stand in the code and not in a table, so no reference check would notice a
            // missing row. The problem has no row label, because there is no row to point at.
            for (int id : kClipsPlayedByCode)
                if (!clipIds.count(id))
                    Add(file, "", "Id",
                        "clip " + std::to_string(id) + " is played by the game but has no row");
        }
        // Placed outside the block above because it depends on another asset. CheckClipRef itself
        // keeps quiet when the clip table is absent.
        if (staticData)
            for (size_t i = 0; i < staticData->catCarryAnimationId.size(); ++i)
                CheckClipRef(File(GameStaticData::AssetName), "",
                             "catCarryAnimationId[" + std::to_string(i) + "]",
                             staticData->catCarryAnimationId[i]);
        CheckClipLists(classify);
        CheckClipLists(sleepClips);
        CheckUniqueIds(classify);
        CheckUniqueIds(sleepClips);
    }

    // Works for any table whose rows have a Clips list. The column names the element, counted from
    // 0: the third clip of a row is reported as "Clips[2]".
    template <class Table>
    void CheckClipLists(const std::shared_ptr<const Table>& table) {
        if (!table) return;
        for (size_t i = 0; i < table->items.size(); ++i)
            for (size_t j = 0; j < table->items[i].Clips.size(); ++j)
                CheckClipRef(File(Table::AssetName), Row(*table, i), "Clips[" + std::to_string(j) + "]",
                             table->items[i].Clips[j]);
    }

    // Adds up the weights of each need state over all rows and checks the totals. The seven
    // columns are reached through WeightForState, so the same code serves the idle and the tap
    // tables.
    template <class Table>
    void CheckWeightTable(const std::shared_ptr<const Table>& table) {
        CheckUniqueIds(table);
        if (!table) return;
        const std::string file = File(Table::AssetName);
        // Summed wide: the int weights of many rows overflow an int.
        long long total[7] = {0, 0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < table->items.size(); ++i) {
            const auto& row = table->items[i];
            // The Id of a weight row is itself a clip id, so it must exist in the clip table.
            CheckClipRef(file, Row(*table, i), "Id", row.Id);
            for (int s = 0; s < 7; ++s) {
                int w = WeightForState(row, static_cast<CatEagerState>(s));
                // A negative weight is reported and left out of the total. Otherwise 5 and -5
                // would add up to 0 and bring a second message claiming that no row has a positive
                // weight.
                if (w < 0) Add(file, Row(*table, i), kStateNames[s], "negative weight");
                if (w > 0) total[s] += w;
            }
        }
        // The total contains positive weights only, so 0 means that no clip could be drawn in this
        // state. Two rows of 2000000000 each make 4000000000, which is above kMaxWeightSum and is
        // reported, although each weight fits an int by itself.
        for (int s = 0; s < 7; ++s)
            if (total[s] == 0)
                Add(file, "", kStateNames[s],
                    std::string("no row has a positive weight for need state ") + kStateNames[s]);
            else if (total[s] > kMaxWeightSum)
                Add(file, "", kStateNames[s],
                    "the weights for need state " + std::string(kStateNames[s]) + " add up to more than " +
                        std::to_string(kMaxWeightSum));
    }

    void CheckWeights() {
        CheckWeightTable(idleWeights);
        CheckWeightTable(clickWeights);
        if (idleWeights) {
            const std::string file = File(IdleClipWeightDataExcelData::AssetName);
            for (size_t i = 0; i < idleWeights->items.size(); ++i) {
                const auto& row = idleWeights->items[i];
                // Num decides which pair matters: with (0, 0) the row is plain idling and Time
                // must be usable, otherwise Num must be a range starting at 1 or more. The pair
                // that does not apply is not checked, and (0, 3) counts as a Num range and is
                // reported for its x.
                if (row.Num.x + row.Num.y == 0) {
                    CheckRange(file, Row(*idleWeights, i), "Time", row.Time.x, row.Time.y, 0);
                    // CheckRange lets (0, 0) pass with minimum 0, so the upper end needs this test
                    // of its own. A range such as (0, 4) is accepted.
                    if (row.Time.y <= 0)
                        Add(file, Row(*idleWeights, i), "Time", "plain idling needs a time above 0");
                } else {
                    CheckRange(file, Row(*idleWeights, i), "Num", row.Num.x, row.Num.y, 1);
                }
            }
        }
        CheckUniqueIds(navWeights);
        if (navWeights) {
            const std::string file = File(NavgateWeightExcelData::AssetName);
            // Both answers to HasEager need a row of their own. The search stops at the first
            // match, so the weights of a further row with the same value are not looked at.
            for (bool hasEager : {true, false}) {
                const NavgateWeightExcelItem* found = nullptr;
                for (const auto& row : navWeights->items)
                    if (row.HasEager == hasEager) {
                        found = &row;
                        break;
                    }
                const std::string which = hasEager ? "true" : "false";
                // The sum is formed as long long, because two large int weights could overflow
                // before they are compared. One weight may be 0: (0, 10) passes, while (0, 0) and
                // (-1, 10) are reported.
                if (!found)
                    Add(file, "", "HasEager", "no row with HasEager " + which);
                else if (long long sum = static_cast<long long>(found->NavWeight) + found->IdleWeight;
                         found->NavWeight < 0 || found->IdleWeight < 0 || sum <= 0 || sum > kMaxWeightSum)
                    Add(file, "", "NavWeight",
                        "the row with HasEager " + which +
                            " needs weights >= 0 with a positive sum of at most " +
                            std::to_string(kMaxWeightSum));
            }
        }
    }

    void CheckItems() {
        CheckUniqueIds(items);
        // Has to be filled before the correspondences below and before the decorations, water park
        // rewards and level rewards, which all refer to items.
        itemIds = Ids(items);
        if (items) {
            const std::string file = File(InteractableItemExcelData::AssetName);
            // Like the clips played by number, these ids stand in the code, so only this loop
            // notices a missing row.
            for (int id : kSpecialItems)
                if (!itemIds.count(id))
                    Add(file, "", "Id",
                        "item " + std::to_string(id) + " is handed out by the game but has no row");
            // The items that have at least one correspondence row, collected once so that each
            // item below needs just a lookup.
            std::set<int> withCorrespondence;
            if (correspondences)
                for (const auto& c : correspondences->items) withCorrespondence.insert(c.InteractItemId);
            for (size_t i = 0; i < items->items.size(); ++i) {
                const auto& item = items->items[i];
                const std::string row = Row(*items, i);
                if (item.ItemName.empty()) Add(file, row, "ItemName", "empty model name");
                CheckEnum(
                    file, row, "InteractType", item.InteractType, 4,
                    "0 NoInteraction, 1 InteractWithCat_Skin, 2 InteractWithCat_Mesk, 3 InteractWithMouse");
                CheckEnum(file, row, "GiftBoxType", item.GiftBoxType, 3, "0 Normal, 1 Coin, 2 Christmas");
                if (item.GiftScale <= 0) Add(file, row, "GiftScale", "must be above 0");
                // The two kinds a cat interacts with need a clip to play. Items of the other kinds
                // may do without a correspondence row.
                bool usedByCats =
                    item.InteractType == static_cast<int>(SceneItemType::InteractWithCat_Skin) ||
                    item.InteractType == static_cast<int>(SceneItemType::InteractWithCat_Mesk);
                // The pointer test matters: without the correspondence table the set is empty, and
                // each item used by cats would be reported.
                if (usedByCats && correspondences && !withCorrespondence.count(item.Id))
                    Add(file, row, "Id", "item used by cats has no ClipCorrespondenceExcelData row");
            }
        }
        CheckUniqueIds(correspondences);
        if (correspondences) {
            const std::string file = File(ClipCorrespondenceExcelData::AssetName);
            // Keyed by item id, not by row Id, because an item should have one row. Different row
            // Ids can still name the same item, which CheckUniqueIds does not see.
            std::map<int, size_t> firstOfItem;
            for (size_t i = 0; i < correspondences->items.size(); ++i) {
                const auto& c = correspondences->items[i];
                const std::string row = Row(*correspondences, i);
                CheckItemRef(file, row, "InteractItemId", c.InteractItemId);
                CheckClipRef(file, row, "ClipId", c.ClipId);
                if (c.StartFrame < 0) Add(file, row, "StartFrame", "negative frame");
                // emplace keeps the first index. If rows 2 and 6 both name item 203, row 6 is
                // reported with "already has row 2".
                auto [it, inserted] = firstOfItem.emplace(c.InteractItemId, i);
                if (!inserted)
                    Add(file, row, "InteractItemId",
                        "item " + std::to_string(c.InteractItemId) + " already has row " +
                            std::to_string(it->second + 1) + " (only the first is used)");
            }
        }
    }

    void CheckDresses() {
        CheckUniqueIds(dresses);
        if (!dresses) return;
        const std::string file = File(CatDressExcelData::AssetName);
        for (size_t i = 0; i < dresses->items.size(); ++i) {
            const auto& dress = dresses->items[i];
            const std::string row = Row(*dresses, i);
            CheckEnum(file, row, "DressType", dress.DressType, 3, "0 Hat, 1 Glasses, 2 Backpack");
            CheckEnum(file, row, "DressUnlockType", dress.DressUnlockType, 4,
                      "0 Free, 1 Coin, 2 AD, 3 DailyReward");
            if (dress.DressName.empty()) Add(file, row, "DressName", "empty name");
            // Zero counts as no price for a dress bought with coins, but is fine for the other
            // unlock types. A price below 0 is reported for every type by the line after, so a
            // coin dress at -5 gets both messages.
            if (dress.DressUnlockType == static_cast<int>(DressUnlockType::Coin) && dress.CostCoin <= 0)
                Add(file, row, "CostCoin", "a dress bought with coins needs a price above 0");
            if (dress.CostCoin < 0) Add(file, row, "CostCoin", "negative price");
        }
    }

    void CheckDecorations() {
        CheckUniqueIds(decorations);
        if (!decorations) return;
        const std::string file = File(DecorateItemInfoExcelData::AssetName);
        for (size_t i = 0; i < decorations->items.size(); ++i) {
            const auto& d = decorations->items[i];
            const std::string row = Row(*decorations, i);
            // ItemId 0: a part of the house itself (walls, floor, curtains), not an item that arrives.
            if (d.ItemId != 0) CheckItemRef(file, row, "ItemId", d.ItemId);
            // The icon array sets the number of looks. The unlock types and prices are parallel to
            // it, with element j of each describing look j, so all three must have the same
            // length.
            size_t looks = d.ItemIconNameArr.size();
            if (looks == 0) Add(file, row, "ItemIconNameArr", "a decoration needs at least one look");
            if (d.ItemUnlockTypeArr.size() != looks)
                Add(file, row, "ItemUnlockTypeArr",
                    std::to_string(d.ItemUnlockTypeArr.size()) + " entries for " + std::to_string(looks) +
                        " looks");
            if (d.CostCoinArr.size() != looks)
                Add(file, row, "CostCoinArr",
                    std::to_string(d.CostCoinArr.size()) + " entries for " + std::to_string(looks) +
                        " looks");
            // Runs over the unlock types even if the lengths differ, so that bad values show up in
            // the same pass as the length fault.
            for (size_t j = 0; j < d.ItemUnlockTypeArr.size(); ++j) {
                int type = d.ItemUnlockTypeArr[j];
                if (type < 0 || type > 3)
                    Add(file, row, "ItemUnlockTypeArr",
                        "look " + std::to_string(j) + ": " + std::to_string(type) +
                            " is not one of 0 free, 1 coins, 2 video, 3 daily reward");
                // The length test comes first, since CostCoinArr may be shorter than the unlock
                // types. With types 1, 1 and the single price 50, look 0 passes and look 1 is
                // reported as having no price. Prices of looks that are not sold for coins are not
                // checked.
                if (type == 1 && (j >= d.CostCoinArr.size() || d.CostCoinArr[j] <= 0))
                    Add(file, row, "CostCoinArr",
                        "look " + std::to_string(j) + " is bought with coins but has no price");
            }
            if (d.DecorateName.empty()) Add(file, row, "DecorateName", "empty name");
        }
    }

    // Seven days, each naming a dress, a decoration look or a cat that exists.
    void CheckDailyRewards() {
        if (!dailyRewards) return;
        const std::string file = File(DailyRewardData::AssetName);
        if (dailyRewards->list.size() != 7)
            Add(file, "", "list", std::to_string(dailyRewards->list.size()) + " days, the cycle has 7");
        // Runs with a wrong number of days too, so the days that are there get checked.
        for (size_t i = 0; i < dailyRewards->list.size(); ++i) {
            const DailyItemData& day = dailyRewards->list[i];
            const std::string row = ExcelRowLabel(i, nullptr);
            switch (day.rewardType) {
                // The number of coins was already checked while reading. A day whose type was out
                // of range also arrives here, because it kept the default Coin, and so it draws no
                // follow-up message.
                case DailyRewardType::Coin:
                    break;
                case DailyRewardType::Dress:
                    if (dresses && !dresses->GetExcelItem(day.dressId))
                        Add(file, row, "dressId",
                            "dress " + std::to_string(day.dressId) + " is not a row of CatDressExcelData");
                    break;
                case DailyRewardType::Decorate: {
                    // look is null both when the table did not load and when the row is absent.
                    // The test below tells the two apart, and only the second is a fault of this
                    // day.
                    const auto* look = decorations ? decorations->GetExcelItem(day.decorateId) : nullptr;
                    if (decorations && !look)
                        Add(file, row, "decorateId",
                            "decoration " + std::to_string(day.decorateId) +
                                " is not a row of DecorateItemInfoExcelData");
                    else if (look && static_cast<size_t>(day.decorateIndex) >= look->ItemIconNameArr.size())
                        Add(file, row, "decorateIndex",
                            "decoration " + std::to_string(day.decorateId) + " has " +
                                std::to_string(look->ItemIconNameArr.size()) + " looks, no look " +
                                std::to_string(day.decorateIndex));
                    break;
                }
                case DailyRewardType::Cat:
                    CheckCatRef(file, row, "catId", day.catId);
                    break;
            }
        }
    }

    // Every arcade game is unlocked by a cat of the table.
    // The bounce game's levels ("FeiTan"): their fields, gaps that let the pet through, reward items.
    void CheckBounceLevels() {
        // This resource is loaded by its own name, without the "ExcelAsset/" folder, so File()
        // would give the wrong label.
        const std::string file = std::string(FeiTanModel::AssetName) + ".json";
        auto text = engine::Resources::LoadText(FeiTanModel::AssetName);
        std::string error;
        // A missing text and a failed parse both end as an empty doc. The message is then chosen
        // by whether there was any text, and error is filled only in the second case.
        auto doc = text ? engine::ParseJson(*text, error) : std::nullopt;
        if (!doc) {
            Add(file, "", "", text ? "not valid JSON: " + error : "file missing");
            return;
        }
        std::vector<FeiTanModel> levels;
        // Reading adds its faults to problems directly. Faulty levels stay in, so the index keeps
        // matching the level number and their reward items are checked too.
        FeiTanModel::ReadLevels(*doc, file, problems, levels, /*keepFaultyRows=*/true);
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i].rewardItemId != -1)
                CheckItemRef(file, "Data[" + std::to_string(i) + "] (level " + std::to_string(i + 1) + ")",
                             "rewardItemId", levels[i].rewardItemId);
    }

    // The list entries have no Id, so problems are labelled by index from 0, as in "list[2]". The
    // unlocking cat must be a row of the cat table.
    void CheckTinyGames() {
        if (!tinyGames) return;
        const std::string file = File(TinyGameInfoData::AssetName);
        for (size_t i = 0; i < tinyGames->list.size(); ++i)
            CheckCatRef(file, "list[" + std::to_string(i) + "]", "unlockCatId",
                        tinyGames->list[i].unlockCatId);
    }

    // The fly game's levels: their own faults, and the home item a win gives must exist.
    void CheckFlyLevels() {
        // No missing flag is needed, because ReadDocument itself records an absent file or bad
        // JSON in problems, and the reader is then not called.
        DataAssetManager::ReadDocument(
            PetFlyModel::ResourceName, problems, nullptr,
            [&](const nlohmann::json& doc, const std::string& file) {
                auto rows = PetFlyModel::Read(doc, file, problems);
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].rewardItemId != PetFlyModel::kCoinsInsteadOfItem)
                        CheckItemRef(file, std::to_string(i + 1) + " (level " + std::to_string(i + 1) + ")",
                                     "rewardItemId", rows[i].rewardItemId);
                // The result of ReadDocument is not used here; faults reach the caller through
                // problems.
                return true;
            });
    }

    void CheckWaterPark() {
        CheckUniqueIds(pets);
        if (pets) {
            const std::string file = File(WP_CatInfoExcelData::AssetName);
            for (size_t i = 0; i < pets->items.size(); ++i) {
                const auto& pet = pets->items[i];
                const std::string row = Row(*pets, i);
                // A water park pet borrows its looks from other tables: the cat must exist, and
                // each dress must exist and be of the kind the column asks for.
                CheckCatRef(file, row, "UseCatId", pet.UseCatId);
                CheckDressRef(file, row, "HatId", pet.HatId, DressType::Hat);
                CheckDressRef(file, row, "GlassId", pet.GlassId, DressType::Glasses);
            }
        }
        CheckUniqueIds(rewards);
        if (rewards) {
            const std::string file = File(LevelRewaradExcelData::AssetName);
            for (size_t i = 0; i < rewards->items.size(); ++i) {
                const auto& reward = rewards->items[i];
                const std::string row = Row(*rewards, i);
                // The Id doubles as the level number, so 0 and below cannot belong to a level.
                if (reward.Id < 1) Add(file, row, "Id", "level numbers start at 1");
                CheckEnum(file, row, "RewardType", reward.RewardType, 2, "0 coins, 1 item");
                // RewardParam changes its meaning with RewardType: an item id for 1, a number of
                // coins for 0. With any other type it has no known meaning, and only the type is
                // reported.
                if (reward.RewardType == 1) CheckItemRef(file, row, "RewardParam", reward.RewardParam);
                if (reward.RewardType == 0 && reward.RewardParam <= 0)
                    Add(file, row, "RewardParam", "a coin reward needs a number of coins above 0");
            }
        }
    }

    void CheckDressRef(const std::string& file, const std::string& row, const char* column, int dressId,
                       DressType expected) {
        // The id -1 means that nothing is worn and is valid. Without the dress table no other id
        // can be judged.
        if (dressId == -1 || !dresses) return;
        const auto* dress = dresses->GetExcelItem(dressId);
        if (!dress)
            Add(file, row, column, "dress " + std::to_string(dressId) + " is not a row of CatDressExcelData");
        else if (dress->DressType != static_cast<int>(expected))
            Add(file, row, column,
                "dress " + std::to_string(dressId) + " is of DressType " + std::to_string(dress->DressType) +
                    ", expected " + std::to_string(static_cast<int>(expected)));
    }

    // Compares the list with the cat table in both directions: each entry must name a known cat,
    // and each cat must have an entry. It serves any asset with a list of entries that carry a
    // catId.
    template <class Info>
    void CheckSpriteInfo(const std::shared_ptr<const Info>& info) {
        if (!info) return;
        const std::string file = File(Info::AssetName);
        std::set<int> seen;
        for (size_t i = 0; i < info->list.size(); ++i) {
            int catId = info->list[i].catId;
            const std::string row = ExcelRowLabel(i, nullptr);
            CheckCatRef(file, row, "catId", catId);
            // insert reports whether the id was new, so the second entry of a cat is caught here.
            // These lists have no row Id for CheckUniqueIds to work on.
            if (!seen.insert(catId).second)
                Add(file, row, "catId", "cat " + std::to_string(catId) + " listed twice");
        }
        // Without a cat table catIds is empty, and the loop has nothing to ask for.
        for (int catId : catIds)
            if (!seen.count(catId)) Add(file, "", "catId", "no entry for cat " + std::to_string(catId));
    }

    void CheckSprites() {
        CheckSpriteInfo(spriteInfo);
        CheckSpriteInfo(bathSpriteInfo);
        CheckUniqueIds(materials);
        if (!materials) return;
        const std::string file = File(CatMaterialExcelData::AssetName);
        // The Id of a material row is the cat id, so it can be checked as a reference to a cat.
        for (size_t i = 0; i < materials->items.size(); ++i)
            CheckCatRef(file, Row(*materials, i), "Id", materials->items[i].Id);
        // The other direction: a cat without a material row is reported for the whole file, as
        // there is no row to name.
        std::set<int> withLooks = Ids(materials);
        for (int catId : catIds)
            if (!withLooks.count(catId))
                Add(file, "", "Id", "no material row for cat " + std::to_string(catId));
    }

    // Set once by Load and not changed afterwards. Each may be null, so a check has to test the
    // pointer before it uses the table.
    std::shared_ptr<const CatBaseInfoExcelData> cats;
    std::shared_ptr<const CatNumRuleExcelData> rules;
    std::shared_ptr<const CatDressExcelData> dresses;
    std::shared_ptr<const CatMaterialExcelData> materials;
    std::shared_ptr<const CatAnimationExcelData> clips;
    std::shared_ptr<const IdleClipWeightDataExcelData> idleWeights;
    std::shared_ptr<const ClickClipWeightDataExcelData> clickWeights;
    std::shared_ptr<const NavgateWeightExcelData> navWeights;
    std::shared_ptr<const ClipCorrespondenceExcelData> correspondences;
    std::shared_ptr<const InteractableItemExcelData> items;
    std::shared_ptr<const DecorateItemInfoExcelData> decorations;
    std::shared_ptr<const WP_CatInfoExcelData> pets;
    std::shared_ptr<const LevelRewaradExcelData> rewards;
    std::shared_ptr<const ClipClassifyExcelData> classify;
    std::shared_ptr<const TinyGameInfoData> tinyGames;
    std::shared_ptr<const SleepClipDataExcelData> sleepClips;
    std::shared_ptr<const GameStaticData> staticData;
    std::shared_ptr<const CatSpriteInfo> spriteInfo;
    std::shared_ptr<const CatBathSpriteInfo> bathSpriteInfo;
    std::shared_ptr<const DailyRewardData> dailyRewards;

    // Filled by CheckCats, CheckClips and CheckItems, and empty until then. Ids of faulty rows are
    // included, because LoadOne keeps those rows.
    std::set<int> catIds, clipIds, itemIds;
    // File, row and column of the faults met while loading, read by Add.
    std::set<std::tuple<std::string, std::string, std::string>> unreadable;
};

}  // namespace

// The problems come in the order they were found, reading faults of the tables first. An empty
// list means that no check reported anything.
std::vector<DataProblem> ValidateGameData() {
    Validator validator;
    validator.Run();
    // A member of a local object is not moved on return by itself, so without std::move the whole
    // list would be copied.
    return std::move(validator.problems);
}
