// Needs of a cat: catching up with time away, the advance every check interval, which need shows,
// willingness to use an item, and what satisfying a need does.
#include <algorithm>

#include "CatTestWorld.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatNumRuleExcelData.h"
#include "game/foundation/DataAssetManager.h"

namespace {

// The table sits in a static, so later calls in this process reuse what the first one loaded. The
// lookup is dereferenced at once, so catNum has to be a count with a row of its own.
const CatNumRuleExcelItem& RuleFor(int catNum) {
    static auto table = DataAssetManager::LoadAsset<CatNumRuleExcelData>();
    return *table->GetExcelItem(catNum);
}
const CatBaseInfoExcelItem& RowOf(int catId) {
    static auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    return *table->GetExcelItem(catId);
}

class CatNeeds : public CatTestWorld {};

TEST_F(CatNeeds, NinetyMinutesAwayMoveEveryLevelByItsRateAndClampIt) {
    // The house starts first: its start tops up the saved records, and house_ is null until
    // House() has run.
    House();
    CatSave& record = PlayerDataManager::playerData().catData[2];
    record.unlock = true;
    record.growState = 1;
    std::vector<int> before{300, 950, 990, 100, 500};
    record.EagerValues = before;
    // The clock stands at 12:00, so the stamp reads 10:30, 90 whole minutes back. CatBuilder is
    // called directly below because AddCat would stamp the record with the present minute and
    // leave nothing to catch up.
    record.lastEagerDt = engine::DateTime::Parse(kStart)->AddSeconds(-90 * 60).ToMinuteString();

    CatController* cat = house_->CatBuilder(record, {0, 0, 0});
    ASSERT_NE(cat, nullptr);

    const auto& rule = RuleFor(1);
    const auto& row = RowOf(2);
    for (size_t k = 0; k < before.size(); ++k) {
        // The whole gap is applied in one go and clamped once, between 0 and the cat's own
        // maximum. A rate of -5, say, would take 300 to 300 - 450 = -150, held at 0.
        int expected = std::clamp(before[k] + rule.PerMinChangeValue[k] * 90, 0, row.MaxEagerValues[k]);
        EXPECT_EQ((*record.EagerValues)[k], expected) << "need " << k + 1;
    }
    EXPECT_EQ(record.lastEagerDt, engine::WallClock::Now().ToMinuteString());
    // Some levels were clamped: the case is not one of plain arithmetic.
    EXPECT_EQ((*record.EagerValues)[0], 0);
    EXPECT_EQ((*record.EagerValues)[2], row.MaxEagerValues[2]);
}

// More cats than the rule table has rows for (a record from a bigger table, or a hand-edited one): the
// cat lives by the nearest row, and the log says once which row that is.
TEST_F(CatNeeds, ACatCountWithoutARuleRowUsesTheNearestRow) {
    auto table = DataAssetManager::LoadAsset<CatNumRuleExcelData>();
    int largest = 0;
    for (const auto& row : table->items) largest = std::max(largest, row.Id);
    PlayerDataManager::playerData().catNum = largest + 3;
    CatController* cat = AddCat(2, {500, 500, 500, 500, 500});
    ASSERT_NE(cat, nullptr);
    const auto& rule = RuleFor(largest);
    // With a rate of 0 the level would stay at 500 and the check below would hold without the rule
    // having been applied.
    ASSERT_NE(rule.PerMinChangeValue[0], 0);
    cat->SetAllEagerValue(1);
    EXPECT_EQ(cat->EagerValue(CatEagerState::Drink), 500 + rule.PerMinChangeValue[0]) << "the needs move";
    // Runs the lookup again, so that the count of 1 at the end shows the message is not repeated
    // with a further advance.
    cat->SetAllEagerValue(1);
    EXPECT_EQ(table->RowFor(0), table->GetExcelItem(1)) << "below the table: its first row";
    auto mentions = std::count_if(logLines_.begin(), logLines_.end(), [&](const std::string& l) {
        return l.find("no row for catNum " + std::to_string(largest + 3) + "; using the row of catNum " +
                      std::to_string(largest)) != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
}

TEST_F(CatNeeds, TwoNeedsAtTheirThresholdInOneAdvanceShowOnlyTheFirstOfTheShuffledOrder) {
    AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    AddItem(215, CatEagerState::Eat, {-0.4f, 0, -1.8f});
    const auto& rule = RuleFor(1);
    // One minute of change takes both drink and eat to their threshold 0.
    CatController* cat = AddCat(2, {-rule.PerMinChangeValue[0], -rule.PerMinChangeValue[1], 0, 0, 0});
    ASSERT_NE(cat, nullptr);
    ASSERT_EQ(cat->eagerState, CatEagerState::NoEager);

    cat->SetAllEagerValue(1);
    ASSERT_EQ(cat->EagerValue(CatEagerState::Drink), 0);
    ASSERT_EQ(cat->EagerValue(CatEagerState::Eat), 0);
    // The entries are need numbers, 1 for drink and 2 for eat, in an order that depends on the
    // shuffle, so the expected need is worked out from the list. If it began 3, 2, 1, eatAt would
    // be 1 and drinkAt 2, and eat should show.
    auto order = cat->eagerIndexList;
    int drinkAt = static_cast<int>(std::find(order.begin(), order.end(), 1) - order.begin());
    int eatAt = static_cast<int>(std::find(order.begin(), order.end(), 2) - order.begin());
    CatEagerState first = drinkAt < eatAt ? CatEagerState::Drink : CatEagerState::Eat;
    CatEagerState second = first == CatEagerState::Drink ? CatEagerState::Eat : CatEagerState::Drink;
    EXPECT_EQ(cat->eagerState, first);
    EXPECT_TRUE(cat->catEager->GetEagerLabelState());

    // The first is used and satisfied; the other still sits at its threshold but waits for the cool-down.
    cat->currentItem = static_cast<InteractableBase*>(house_->GetFreeItemByEager(first, cat));
    // currentItem has to be set before this call, since the need to fill is taken from the item.
    // ClearEagerState then ends the shown need and returns true because it is the one that was
    // satisfied.
    cat->AddEagerValue();
    ASSERT_TRUE(cat->ClearEagerState(first));
    cat->currentItem = nullptr;
    cat->SetAllEagerValue(1);
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    // EagerCD is counted in game seconds; the extra 0.1, six frames, carries the run past its end
    // despite rounding in the frame sums.
    Run(static_cast<float>(rule.EagerCD) + 0.1f);
    cat->SetAllEagerValue(1);
    EXPECT_EQ(cat->eagerState, second);
}

TEST_F(CatNeeds, ANeedWithoutAnItemForItIsNotShown) {
    CatController* cat = AddCat(2, {0, 500, 0, 0, 0});
    cat->SetAllEagerValue(1);
    EXPECT_EQ(cat->EagerValue(CatEagerState::Drink), 0);
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    EXPECT_FALSE(cat->catEager->GetEagerLabelState());
}

TEST_F(CatNeeds, LevelsAdvanceOnceEveryCheckInterval) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    float interval = house_->data->catEagerCheckInterval;
    // The extra 0.05 s lets the third check fall inside the run. A check applies one full minute
    // of change whatever the interval's length, so a rate of -5 would leave 800 - 15 = 785.
    Run(interval * 3 + 0.05f);
    EXPECT_EQ(cat->EagerValue(CatEagerState::Drink), 800 + 3 * RuleFor(1).PerMinChangeValue[0]);
}

TEST_F(CatNeeds, WillingnessToUseAnItem) {
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    InteractableBase* food = AddItem(215, CatEagerState::Eat, {-0.4f, 0, -1.8f});
    InteractableBase* litter = AddItem(220, CatEagerState::Toilet, {-4.6f, 0, -2.6f});
    InteractableBase* bed = AddItem(201, CatEagerState::Sleep, {-2.8f, 0, -2.5f});
    CatController* cat = AddCat(2, {500, 500, 0, 0, 0});
    struct Case {
        InteractableBase* item;
        int drink, eat;
        CatEagerState wants;
        bool willing;
    };
    // The limit for a bowl is 500 of its own level: 500 is accepted, 501 refused. Another need
    // being shown refuses the bowl even at level 0. Tray and bed are accepted at 900/900 although
    // a different need shows, but refused when drink or eat shows and its level is 0.
    const Case cases[] = {
        {water, 500, 0, CatEagerState::NoEager, true}, {water, 501, 0, CatEagerState::NoEager, false},
        {water, 0, 0, CatEagerState::Toilet, false},   {food, 0, 500, CatEagerState::NoEager, true},
        {food, 0, 501, CatEagerState::NoEager, false}, {food, 0, 0, CatEagerState::Sleep, false},
        {litter, 900, 900, CatEagerState::Eat, true},  {litter, 0, 0, CatEagerState::Drink, false},
        {bed, 900, 900, CatEagerState::Drink, true},   {bed, 0, 0, CatEagerState::Eat, false},
    };
    for (const Case& c : cases) {
        (*cat->cat->EagerValues)[0] = c.drink;
        (*cat->cat->EagerValues)[1] = c.eat;
        cat->eagerState = c.wants;
        cat->currentItem = c.item;
        EXPECT_EQ(cat->CheckCatWilling(), c.willing)
            << "item " << c.item->itemId << " drink " << c.drink << " eat " << c.eat << " wants "
            << static_cast<int>(c.wants);
    }
    // An item another cat uses is refused whatever the levels.
    CatController* other = AddCat(3, {0, 0, 0, 0, 0}, {3, 0, 0});
    water->currentCat = other;
    // No need shown and a drink level of 0, well under the limit of 500, so the refusal must come
    // from the other cat.
    cat->eagerState = CatEagerState::NoEager;
    (*cat->cat->EagerValues)[0] = 0;
    cat->currentItem = water;
    EXPECT_FALSE(cat->CheckCatWilling());
    cat->currentItem = nullptr;
}

TEST_F(CatNeeds, UsingAnItemSetsTheLevelOfItsNeed) {
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    InteractableBase* litter = AddItem(220, CatEagerState::Toilet, {-4.6f, 0, -2.6f});
    CatController* cat = AddCat(2, {700, 500, 900, 0, 0});
    cat->currentItem = water;
    cat->AddEagerValue();
    EXPECT_EQ(cat->EagerValue(CatEagerState::Drink), RowOf(2).MaxEagerValues[0]);  // 700 + 600 clamped
    cat->currentItem = litter;
    cat->AddEagerValue();
    EXPECT_EQ(cat->EagerValue(CatEagerState::Toilet), 0);
    cat->currentItem = nullptr;
}

TEST_F(CatNeeds, TheFirstSatisfiedNeedGivesTheFoodBowlAndChecksEatAtOnce) {
    // SetUp clears this flag; the gift of item 215 hangs on it, and ClearEagerState turns it off
    // so that the bowl is given once.
    PlayerDataManager::playerData().firshDrink = true;
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    // 217 and not 215: AddItem writes the record entry of its id, so a 215 found there later can
    // come from the gift alone.
    AddItem(217, CatEagerState::Eat, {5.2f, 0, -2.5f});  // an eat item exists
    CatController* cat = AddCat(2, {0, 0, 0, 0, 0});
    // Set by hand, because drink and eat both stand at 0 with an item in the house, and an advance
    // could show either.
    cat->eagerState = CatEagerState::Drink;
    cat->currentItem = water;

    EXPECT_TRUE(cat->ClearEagerState(CatEagerState::Drink));
    PlayerData& player = PlayerDataManager::playerData();
    EXPECT_FALSE(player.firshDrink);
    EXPECT_TRUE(player.itemData.count(215)) << "item 215 is given";
    EXPECT_EQ(cat->eagerState, CatEagerState::Eat)
        << "the eat need (level 0, at its threshold) shows at once";
    EXPECT_GT(CoinsPaid(), 0);
    cat->currentItem = nullptr;
}

TEST_F(CatNeeds, SatisfyingAnotherNeedThanTheOneShownPaysLessAndKeepsTheNeed) {
    InteractableBase* litter = AddItem(220, CatEagerState::Toilet, {-4.6f, 0, -2.6f});
    CatController* cat = AddCat(2, {900, 900, 900, 0, 0});
    cat->eagerState = CatEagerState::Drink;
    cat->currentItem = litter;
    EXPECT_FALSE(cat->ClearEagerState(CatEagerState::Toilet));
    EXPECT_EQ(cat->eagerState, CatEagerState::Drink);
    const GameStaticData& data = *house_->data;
    // The payment includes x and stops short of y: limits of 1 and 4, say, would pay 1, 2 or 3
    // coins.
    EXPECT_GE(CoinsPaid(), data.noClearEagerCoinLimit.x);
    EXPECT_LT(CoinsPaid(), data.noClearEagerCoinLimit.y);
    cat->currentItem = nullptr;
}

}  // namespace
