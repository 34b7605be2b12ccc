// Rubbish while playing and after an absence, and picking it up.
#include <nlohmann/json.hpp>

#include "CatTestWorld.h"
#include "engine/assets/Resources.h"
#include "game/home/CoinItem.h"
#include "game/home/RubbishItem.h"
#include "game/home/RubbishManager.h"

namespace {

// Builds a rubbish manager by hand inside the test house. Rules() and AwayFor() have to come
// before Start(), because the manager reads the rules and pays for the absence when it starts.
class RubbishTest : public CatTestWorld {
protected:
    // Row 1 of the cat-count rules with these rubbish values.
    void Rules(int maxTrash, int offlineInterval, int onlineMin = 90, int onlineMax = 180) {
        auto text = engine::Resources::LoadText("ExcelAsset/CatNumRuleExcelData.json");
        ASSERT_TRUE(text);
        auto table = nlohmann::json::parse(*text);
        // Changes three values in the real table and shadows the whole text, so the other columns
        // and rows keep their contents.
        auto& row = table["items"][0];
        row["MaxTrashCount"] = maxTrash;
        row["OfflineTrashGenIntervale"] = offlineInterval;
        row["OnLineTrashGenInterval"] = {{"x", onlineMin}, {"y", onlineMax}};
        Shadow("ExcelAsset/CatNumRuleExcelData.json", table.dump());
    }
    // The player has been away `seconds` (negative: the clock was set back).
    static void AwayFor(int64_t seconds) {
        PlayerData& pd = PlayerDataManager::playerData();
        // No rubbish appears before the first arcade game, so an absence counts only with this
        // flag set.
        pd.showBuyCat = true;
        pd.offlineDate = engine::WallClock::Now().AddSeconds(-seconds).ToString();
    }
    RubbishManager* Start() {
        House();
        engine::GameObject* object = engine::GameObject::Create("RubbishManager");
        engine::GameObject::Create("RubbishParent", object);
        auto* rubbish = object->AddComponent<RubbishManager>();
        // The two markers are opposite corners of the area for rubbish: x from -2 to 3 and z from
        // -1 to 1.5. They are added before Step() runs the manager's start-up, which needs them to
        // place pieces.
        for (glm::vec3 p : {glm::vec3(-2, 0, -1), glm::vec3(3, 0, 1.5f)}) {
            engine::GameObject* marker = engine::GameObject::Create("scope", object);
            marker->transform().SetPosition(p);
            rubbish->scopePoint.push_back(&marker->transform());
        }
        Step();
        return rubbish;
    }
};

TEST(RubbishCount, OnePiecePerIntervalAwayUpToTheCap) {
    struct Case {
        int64_t away;
        int interval, max, expected;
    };
    // Whole intervals are counted and then capped: 3600 / 600 is 6, a cap of 4 cuts that to 4, and
    // 599 s is not yet one interval. A clock set back, or an interval of zero or less, gives 0 and
    // no division by zero.
    for (Case c :
         {Case{3600, 600, 10, 6}, Case{3600, 600, 4, 4}, Case{599, 600, 10, 0}, Case{-7200, 600, 10, 0},
          Case{3600, 0, 10, 0}, Case{3600, -5, 10, 0}, Case{3600, 600, 0, 0}})
        EXPECT_EQ(RubbishManager::OfflineRubbishCount(c.away, c.interval, c.max), c.expected)
            << c.away << " s away, " << c.interval << " s per piece, cap " << c.max;
}

TEST_F(RubbishTest, AnAbsencePlacesOnePiecePerIntervalUpToTheCapAndIsPaidOnce) {
    struct Case {
        int max, interval;
        int64_t away;
        int expected;
    };
    for (Case c : {Case{10, 600, 3600, 6}, Case{4, 600, 3600, 4}, Case{10, 600, -7200, 0}}) {
        SCOPED_TRACE("max " + std::to_string(c.max) + " interval " + std::to_string(c.interval) + " away " +
                     std::to_string(c.away));
        // Each case needs its own record and house, so the fixture is taken down and set up again
        // within the loop; house_ is cleared so that House() builds a new one.
        TearDown();
        house_ = nullptr;
        SetUp();
        Rules(c.max, c.interval, 100000, 100001);  // no online piece during the test
        AwayFor(c.away);
        RubbishManager* rubbish = Start();
        EXPECT_EQ(rubbish->SceneRubbishCount, c.expected);
        ASSERT_EQ(static_cast<int>(rubbish->Pieces().size()), c.expected);
        for (RubbishItem* piece : rubbish->Pieces()) {
            glm::vec3 p = piece->transform().position();
            EXPECT_TRUE(p.x >= -2 && p.x <= 3 && p.z >= -1 && p.z <= 1.5f && p.y == 0.0f);
            EXPECT_TRUE(piece->gameObject()->name.rfind("Rubbish_", 0) == 0) << piece->gameObject()->name;
        }
        EXPECT_EQ(PlayerDataManager::playerData().offlineDate, engine::WallClock::Now().ToString());
        // Start-up has moved offlineDate to the present, so a second call finds no time away and
        // adds nothing.
        rubbish->CalculateOfflineRubbish();  // the same absence again
        EXPECT_EQ(rubbish->SceneRubbishCount, c.expected);
        PlayerDataManager::Reset();
        PlayerDataManager::Init();
        EXPECT_EQ(PlayerDataManager::playerData().offlineDate, engine::WallClock::Now().ToString())
            << "the paid absence is saved";
    }
}

TEST_F(RubbishTest, NothingBeforeTheFirstArcadeGameNeitherOfflineNorOnline) {
    Rules(5, 60, 1, 2);
    AwayFor(3600);
    // Must follow AwayFor(), which sets this flag to true.
    PlayerDataManager::playerData().showBuyCat = false;
    RubbishManager* rubbish = Start();
    // With a gap of 1 to 2 s, ten seconds would bring several pieces if the flag did not hold them
    // back.
    Run(10.0f);
    EXPECT_EQ(rubbish->SceneRubbishCount, 0);
    EXPECT_TRUE(rubbish->Pieces().empty());
}

TEST_F(RubbishTest, WhilePlayingPiecesComeUntilTheHouseIsFullAndOneComesAtOnceAfterAPickUp) {
    Rules(5, 600, 2, 3);
    PlayerDataManager::playerData().showBuyCat = true;
    RubbishManager* rubbish = Start();
    EXPECT_EQ(rubbish->SceneRubbishCount, 0);
    Run(1.9f);
    EXPECT_EQ(rubbish->SceneRubbishCount, 0);
    // Gaps are at most 3 s, so five pieces need no more than about 15 s and the house is full by
    // now.
    Run(20.0f);
    EXPECT_EQ(rubbish->SceneRubbishCount, 5);
    Run(30.0f);
    EXPECT_EQ(rubbish->SceneRubbishCount, 5) << "never more than the cap";
    // The timer is not restarted while the house is full, so it is already due and the next frame
    // fills the gap.
    rubbish->Pieces().front()->PickUp();
    EXPECT_EQ(rubbish->SceneRubbishCount, 4);
    Step();
    EXPECT_EQ(rubbish->SceneRubbishCount, 5) << "the timer ran out while the house was full";
}

TEST_F(RubbishTest, PickingUpPaysOneCoinThroughAFlyingCoin) {
    Rules(3, 600, 100000, 100001);
    // 3600 / 600 would be 6 pieces, and the cap of 3 limits them. The huge online gap keeps the
    // count still while one is picked up.
    AwayFor(3600);
    RubbishManager* rubbish = Start();
    ASSERT_EQ(rubbish->SceneRubbishCount, 3);
    RubbishItem* piece = rubbish->Pieces().front();
    glm::vec3 at = piece->transform().position();
    engine::Handle<RubbishItem> handle(piece);
    piece->OnMouseUpAsButton();
    piece->OnMouseUpAsButton();  // a second tap in the same frame
    // The count drops at the first tap, before the object is gone, so the second tap must not
    // lower it again or make another coin.
    EXPECT_EQ(rubbish->SceneRubbishCount, 2);
    auto coins = CoinManager::getInstance()->Coins();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(coins.front()->transform().position().y, at.y + RubbishItem::kCoinLift, 1e-5f);
    // Covers the short pause of a single coin, its flight and a small margin; the coin is paid on
    // arrival and not at the tap.
    Run(0.6f + CoinItem::kFlySeconds + 0.2f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 1);
}

TEST_F(RubbishTest, AnUnreadableOfflineDateIsNamedAndPlacesNothing) {
    Rules(5, 60);
    PlayerDataManager::playerData().showBuyCat = true;
    // A text that is no date gives no time away, so nothing is placed, and the log names the bad
    // value.
    PlayerDataManager::playerData().offlineDate = "yesterday-ish";
    RubbishManager* rubbish = Start();
    EXPECT_EQ(rubbish->SceneRubbishCount, 0);
    EXPECT_TRUE(Logged("yesterday-ish"));
}

}  // namespace
