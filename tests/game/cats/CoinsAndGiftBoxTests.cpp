// Coins that drop, rest and fly to the counter; gift boxes that shake and open once.
#include "CatTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "game/home/CoinItem.h"
#include "game/home/GiftBox.h"

namespace {

// Shares one path in all its tests: Coins() builds the house first, because the coin manager is
// fetched from its singleton afterwards, and Balance() reads the record in memory.
class CoinsTest : public CatTestWorld {
protected:
    CoinManager* Coins() {
        House();
        return CoinManager::getInstance();
    }
    static int Balance() { return PlayerDataManager::playerData().coin; }
    // The balance as saved.
    static int SavedBalance() {
        // Reset drops the record in memory and Init loads it again, so the number comes from the
        // store and would miss a payment that was never saved.
        PlayerDataManager::Reset();
        PlayerDataManager::Init();
        return PlayerDataManager::playerData().coin;
    }
};

TEST_F(CoinsTest, ArcDropLandsInRangeRestsAndFliesToTheCounterAfterTenSeconds) {
    CoinManager* coins = Coins();
    const glm::vec3 origin(1.0f, 0.5f, -1.0f);
    coins->CoinBuilder(origin, 3);
    ASSERT_EQ(coins->Coins().size(), 3u);
    for (CoinItem* coin : coins->Coins()) EXPECT_FLOAT_EQ(coin->transform().localScale.x, 0.0f);
    Run(coins->dropFlyTime + 0.1f);
    for (CoinItem* coin : coins->Coins()) {
        glm::vec3 p = coin->transform().position();
        EXPECT_NEAR(coin->transform().localScale.x, 1.0f, 1e-4f);
        // With the origin at (1, 0.5, -1), landing x lies in 0.6 to 1.4 and z in 0.3 to 1.0, so
        // coins fall in front of the origin and not beneath it.
        EXPECT_GE(p.x, origin.x - 0.4f - 1e-3f);
        EXPECT_LE(p.x, origin.x + 0.4f + 1e-3f);
        EXPECT_GE(p.z, origin.z + 1.3f - 1e-3f);
        EXPECT_LE(p.z, origin.z + 2.0f + 1e-3f);
        EXPECT_GE(p.y, 0.15f - 1e-3f);  // resting: bobbing up from the landing height
        EXPECT_LE(p.y, 0.2f + 0.2f + 1e-3f);
    }
    EXPECT_EQ(Balance(), 0) << "resting coins are not paid yet";
    // Together with the earlier 0.1 s this makes 9.1 s since the drop ended, still short of ten,
    // so the balance must stay 0.
    Run(9.0f);
    EXPECT_EQ(Balance(), 0);
    Run(1.0f + CoinItem::kFlySeconds + 0.1f);
    EXPECT_EQ(Balance(), 3);
    EXPECT_TRUE(coins->Coins().empty());
    EXPECT_EQ(SavedBalance(), 3);
}

TEST_F(CoinsTest, TheArcRisesAboveTheMidpointAndEndsAtTheLandingPoint) {
    CoinManager* coins = Coins();
    auto path = coins->GeneratePath({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.back(), glm::vec3(0, 0, 2));
    // Sample i has t = (i + 1) / 10, so index 4 is t = 0.5 and the last is exactly the end. With
    // both ends at y 0 the quadratic curve gives 2 * 0.5 * 0.5 * h, so 0.75 means a control point
    // 1.5 high.
    EXPECT_NEAR(path[4].y, 0.75f, 1e-4f);  // t = 0.5: half the control point's height
}

TEST_F(CoinsTest, NothingForZeroOrNegativeCounts) {
    CoinManager* coins = Coins();
    coins->CoinBuilder(glm::vec3(0.0f), 0);
    coins->CoinBuilder(glm::vec3(0.0f), -2);
    Step();
    EXPECT_TRUE(coins->Coins().empty());
}

TEST_F(CoinsTest, TouchingARestingCoinPaysOnceAndItsTimerThenDoesNothing) {
    CoinManager* coins = Coins();
    coins->CoinBuilder(glm::vec3(0.0f), 1);
    Run(coins->dropFlyTime + 0.1f);
    ASSERT_EQ(coins->Coins().size(), 1u);
    CoinItem* coin = coins->Coins().front();
    coin->OnMouseDownHandler();
    coin->OnMouseDownHandler();  // a second touch while it flies
    Run(CoinItem::kFlySeconds + 0.1f);
    EXPECT_EQ(Balance(), 1);
    // Eleven seconds outlast the ten-second rest, so a timer still alive after the touch would pay
    // a second coin here.
    Run(11.0f);
    EXPECT_EQ(Balance(), 1);
}

TEST_F(CoinsTest, SingleCoinFliesAfterAShortPauseAtItsOffset) {
    CoinManager* coins = Coins();
    // The float second argument is a height offset for one coin that appears at full size; an int
    // in its place would be a count of coins to drop.
    coins->CoinBuilder(glm::vec3(2, 0, 1), 0.14f);
    ASSERT_EQ(coins->Coins().size(), 1u);
    EXPECT_NEAR(coins->Coins().front()->transform().position().y, 0.14f, 1e-5f);
    EXPECT_FLOAT_EQ(coins->Coins().front()->transform().localScale.x, 1.0f);
    // The checks at 0.5 s and 0.7 s bracket the end of the pause, which leaves room for frame
    // rounding.
    Run(0.5f);
    EXPECT_FALSE(coins->Coins().front()->flying());
    Run(0.2f);
    EXPECT_TRUE(coins->Coins().front()->flying());
    Run(CoinItem::kFlySeconds + 0.1f);
    EXPECT_EQ(Balance(), 1);
}

class GiftBoxTest : public CatTestWorld {
protected:
    GiftBox* MakeBox(std::function<void()> act) {
        House();
        auto prefab = engine::Prefab::Load("GiftBox/GiftBox_Normal");
        engine::GameObject* object = prefab ? prefab->Instantiate() : engine::GameObject::Create("box");
        auto* box = object->GetComponent<GiftBox>();
        // A prefab that already carries a GiftBox keeps it; a second component would leave two
        // boxes on one object.
        if (!box) box = object->AddComponent<GiftBox>();
        box->RefreshGiftBox({1, 0, 1}, "GiftBoxTex_Red", std::move(act));
        handle = engine::Handle<GiftBox>(box);
        return box;
    }
    // Lets a test ask whether the box still exists after it has been destroyed, when the raw
    // pointer must no longer be used.
    engine::Handle<GiftBox> handle;
};

TEST_F(GiftBoxTest, ShakesEverySixSecondsUntilOpened) {
    GiftBox* box = MakeBox({});
    ASSERT_NE(box->animator, nullptr);
    // 5.9 s and then 6.1 s lie on either side of the first shake.
    Run(5.9f);
    EXPECT_FALSE(box->animator->IsInState("Shake"));
    Run(0.2f);
    EXPECT_TRUE(box->animator->IsInState("Shake"));
    EXPECT_TRUE(box->IsShaking());
    box->OpenGiftBox();
    Step();
    EXPECT_TRUE(box->animator->IsInState("Open"));
}

TEST_F(GiftBoxTest, OpensOnceHalfASecondLaterWithItsOwnCallbackThenTheCats) {
    std::vector<std::string> calls;
    GiftBox* box = MakeBox([&] { calls.push_back("box"); });
    box->OnMouseUpAsButtonHandler();                    // a tap
    box->OnMouseUpAsButtonHandler();                    // another tap while it opens
    // Opening is already under way, so this call starts nothing new, yet its callback is still
    // kept and runs after the box's own.
    box->OpenGiftBox([&] { calls.push_back("cat"); });  // a cat reaches it while it opens
    Run(0.4f);
    EXPECT_TRUE(calls.empty());
    Run(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"box", "cat"}));
    Step();
    EXPECT_FALSE(handle) << "the box is gone";
}

TEST_F(GiftBoxTest, ATapRunsOnlyTheBoxsOwnCallback) {
    int boxCalls = 0;
    MakeBox([&] { ++boxCalls; })->OnMouseUpAsButtonHandler();
    // 0.6 s is just past the half second that opening takes, so the callback has had its chance to
    // run.
    Run(0.6f);
    EXPECT_EQ(boxCalls, 1);
}

}  // namespace
