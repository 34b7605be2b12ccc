#include "ShellTestFixture.h"
#include "engine/host/SimulatedHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "game/platform/AndroidSDKManager.h"
#include "game/platform/PlatformComponents.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VideoInterlude.h"
#include "game/ui/DesktopKeys.h"
#include "game/ui/BuyCatItem.h"

namespace {

using ShellShop = ShellTest;

// Finds the shop entry of a cat by its table id, passing over entries without info. Gives null
// when there is none, so the result must be checked wherever the entry might be missing.
BuyCatItem* Entry(UIBuyCatPanel& shop, int32_t catId) {
    for (BuyCatItem* item : shop.buyCatItems)
        if (item->info && item->info->Id == catId) return item;
    return nullptr;
}

// Shipped cat 2 costs 300.
TEST_F(ShellShop, EnoughCoinsBuyTheCatAndLeaveTheRest) {
    UIManager& ui = Build(300);
    // Pins the price in the table, since the balance here and the 299 of the next test are chosen
    // around it: exactly enough, and one short.
    ASSERT_EQ(table->GetExcelItem(2)->Cost, 300);
    Tap(ui.normalPanel->buyCatBtn);
    BuyCatItem* entry = Entry(*ui.buyCatPanel, 2);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(Active(entry->redIcon));
    // Lets the panel reach its full size and the click interval pass; an earlier tap could be
    // ignored or miss the button.
    Seconds(0.6f);
    Tap(entry->buyBtn);
    EXPECT_EQ(newCats, std::vector<int32_t>{2});
    EXPECT_EQ(ui.Coin(), 0);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 0);
    EXPECT_FALSE(Active(ui.buyCatPanel));
    EXPECT_TRUE(ui.maskPanel->layerStack.empty());
    // The shop has closed by now, so activeSelf is read: Active would give false for both objects.
    EXPECT_TRUE(entry->alreadyBuyObj->activeSelf());
    EXPECT_FALSE(entry->buyObj->activeSelf());
    // An owned cat is not bought again.
    ui.SetCoin(1000);
    // Calls the handler directly, because the entry no longer offers its buy button; the handler
    // itself has to refuse an owned cat.
    ui.OnBuyCatPanel_BtnClick_BuyCat(2);
    EXPECT_EQ(newCats.size(), 1u);
    EXPECT_EQ(ui.Coin(), 1000);
}

TEST_F(ShellShop, TooFewCoinsOpenTheAddCoinPanelOverTheShopAndSpendNothing) {
    UIManager& ui = Build(299);
    ProvideClips({"买猫窝钱不够时"});
    Tap(ui.normalPanel->buyCatBtn);
    Seconds(0.6f);
    Tap(Entry(*ui.buyCatPanel, 2)->buyBtn);
    EXPECT_TRUE(newCats.empty());
    EXPECT_EQ(ui.Coin(), 299);
    EXPECT_EQ(Playing("买猫窝钱不够时"), 1);
    EXPECT_TRUE(Active(ui.buyCatPanel));
    EXPECT_TRUE(Active(ui.addCoinPanel));
    EXPECT_EQ(ui.maskPanel->Top(), ui.addCoinPanel);
    // The shop stays in the stack below the coin panel, which is how the mask finds its way back
    // to it after the close.
    EXPECT_EQ(ui.maskPanel->layerStack.size(), 2u);
    Seconds(0.6f);
    Tap(ui.addCoinPanel->closeBtn);
    EXPECT_EQ(ui.maskPanel->Top(), ui.buyCatPanel);
}

TEST_F(ShellShop, AHouseThatCannotPlaceTheCatTakesNoCoins) {
    UIManager& ui = Build(500);
    // The house is still asked and notes the id, but does not unlock the cat. The callback returns
    // nothing, so a refusal shows only in the record and the list of cats, and the coins may be
    // taken only after the cat is there.
    houseRefusesCats = true;
    ui.OnBuyCatPanel_BtnClick_BuyCat(2);
    EXPECT_EQ(newCats, std::vector<int32_t>{2});
    EXPECT_EQ(ui.Coin(), 500);
    EXPECT_FALSE(errors.empty());
}

TEST_F(ShellShop, TheAffordableMarkerCountsOnlyCatsOnSaleNotOwned) {
    // Shipped cat 6 is not on sale and costs 6000; cat 5 is on sale and costs 3000.
    ASSERT_FALSE(table->GetExcelItem(6)->InSale);
    ASSERT_TRUE(table->GetExcelItem(5)->InSale);
    UIManager& ui = Build(0, {1, 2, 3, 4});
    UIBuyCatPanel& shop = *ui.buyCatPanel;
    EXPECT_FALSE(Entry(shop, 6)->gameObject()->activeSelf());  // off sale, not owned: out of sight
    struct Case {
        std::vector<int32_t> owned;
        int coin;
        bool marker;
    } cases[] = {
        {{1, 2, 3, 4}, 2999, false},     // cat 5 not affordable
        {{1, 2, 3, 4}, 3000, true},      // cat 5 affordable
        {{1, 2, 3, 4, 5}, 6000, false},  // only cat 6 left, and it is not on sale
        {{1, 2, 3, 4, 5}, 99999, false},
    };
    for (const Case& c : cases) {
        // Rewrites ownership in the record directly, so that one interface serves all the cases.
        for (auto& [id, cat] : PlayerDataManager::playerData().catData)
            cat.unlock = std::find(c.owned.begin(), c.owned.end(), id) != c.owned.end();
        // The shop's answer for a given amount and the main panel's marker after SetCoin are two
        // paths to the same result, and both are checked. In the third case 6000 would pay for cat
        // 6, so only its sale flag keeps the marker off.
        EXPECT_EQ(shop.RefreshBuyCatItemRedWarn(c.coin), c.marker) << c.coin;
        ui.SetCoin(c.coin);
        EXPECT_EQ(Active(ui.normalPanel->buyWarn), c.marker) << c.coin;
        EXPECT_FALSE(Entry(shop, 6)->redIcon->activeSelf());
    }
    // Owned by other means (a daily reward): the entry shows, as owned.
    PlayerDataManager::playerData().catData[6].unlock = true;
    shop.RefreshBuyPanel();
    EXPECT_TRUE(Entry(shop, 6)->gameObject()->activeSelf());
    EXPECT_TRUE(Entry(shop, 6)->alreadyBuyObj->activeSelf());
}

TEST_F(ShellShop, TheChooserStepsThroughHatchedCatsOnly) {
    UIManager& ui = Build(0, {1, 2, 3, 4});
    // Cat 2 is still hatching, so the chooser has 1, 3 and 4 to step through. Starting at 1, four
    // steps give 3, 4, 1, 3, which includes the wrap at the end.
    houseCats = {{1, false}, {2, true}, {3, false}, {4, false}};
    UIMiniGamePanel& chooser = *ui.miniGamePanel;
    ui.OnPanelShowEvent(&chooser, false, true);
    chooser.RefreshMiniGamePanel();
    EXPECT_TRUE(Active(chooser.selectPanel));
    EXPECT_EQ(chooser.currentCatId, 1);
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        Tap(chooser.nextCatBtn);
        seen.push_back(chooser.currentCatId);
        // Keeps the next tap out of the click interval.
        Seconds(0.25f);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 4, 1, 3}));
    // Returns the choice to the first cat. Without it the current cat would be 3, and a step back
    // would give 1 instead of 4.
    chooser.RefreshMiniGamePanel();
    Tap(chooser.lastCatBtn);  // previous from the first: the last
    EXPECT_EQ(chooser.currentCatId, 4);
    EXPECT_NE(chooser.catIcon->sprite, nullptr);

    houseCats = {{1, false}, {2, true}};  // one hatched cat: nothing to choose
    chooser.RefreshMiniGamePanel();
    EXPECT_FALSE(Active(chooser.selectPanel));
    EXPECT_EQ(chooser.currentCatId, 1);
    // The chosen cat is the one the activity starts with.
    ui.PlayMiniGame(2);
    // PlayMiniGame is given just the game; the cat comes from the chooser's current choice.
    EXPECT_EQ(ui.miniGame_catId, 1);
    EXPECT_EQ(ui.miniGame_gameId, 2);
    EXPECT_FALSE(Active(ui.normalPanel));
}

class ShellVideo : public ShellHostTest {
protected:
    void SetUp() override {
        ShellHostTest::SetUp();
        SDKManager::cdTime = 0;
        Frames(150);  // past the video window at the start
    }
};

TEST_F(ShellVideo, AWatchedVideoPaysThirtyOnceAndClosesThePanel) {
    UIManager& ui = Build(5);
    ui.ShowAddCoinPanel();
    Seconds(0.6f);
    // An answer of "1" pays and "0" does not. One answer is queued for two taps, and the balance
    // goes from 5 to 35 only once.
    host->showAnswers.push_back({engine::SimulatedHost::Answer::Reply, "1", 5});
    Tap(ui.addCoinPanel->adBtn);
    Seconds(0.3f);
    Tap(ui.addCoinPanel->adBtn);  // a second request inside the video window is ignored
    Seconds(0.5f);
    EXPECT_EQ(ui.Coin(), 35);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 35);
    EXPECT_FALSE(Active(ui.addCoinPanel));
    EXPECT_EQ(Sent("10090"), 1);
}

TEST_F(ShellVideo, AVideoClosedEarlyOrEndingAfterThePanelIsGonePaysNothing) {
    UIManager& ui = Build(5);
    ui.ShowAddCoinPanel();
    Seconds(0.6f);
    host->showAnswers.push_back({engine::SimulatedHost::Answer::Reply, "0", 5});
    Tap(ui.addCoinPanel->adBtn);
    Seconds(0.5f);
    EXPECT_EQ(ui.Coin(), 5);
    EXPECT_TRUE(Active(ui.addCoinPanel));

    // Waits out the video window, so that the second request is taken up.
    Seconds(2.0f);
    host->showAnswers.push_back({engine::SimulatedHost::Answer::Reply, "1", 20});
    Tap(ui.addCoinPanel->adBtn);
    // The panel goes while its video is still running; the later "1" must neither pay nor report
    // the event.
    engine::Object::Destroy(ui.addCoinPanel->gameObject());
    Seconds(1.0f);
    EXPECT_EQ(ui.Coin(), 5);
    EXPECT_EQ(Sent("10090"), 0);
}

// A desktop run with a window has no adverts: a "video" is the cat cartoon, watched to its end.
class ShellInterlude : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterPlatformComponents();
        engine::HostBridge::SetCurrent(nullptr);  // the desktop host: no videos of its own
        engine::GameObject* sdk = engine::GameObject::Create("SDK");
        sdk->tag = "SDKManager";
        sdk->AddComponent<SDKManager>();
        engine::SceneManager::DontDestroyOnLoad(sdk);
        SDKManager::cdTime = 0;
        VideoInterlude::SetEnabled(true);
        Frames(150);  // past the video window at the start
    }
    void TearDown() override {
        VideoInterlude::SetEnabled(false);
        ShellTest::TearDown();
    }
    // The add-coin panel over a balance of 5, its video asked for: the cartoon is up.
    UIManager& WatchTheAddCoinVideo() {
        UIManager& ui = Build(5);
        ui.ShowAddCoinPanel();
        Seconds(0.6f);
        Tap(ui.addCoinPanel->adBtn);
        EXPECT_NE(VideoInterlude::Current(), nullptr);
        return ui;
    }
    static std::string Countdown() {
        VideoInterlude* shown = VideoInterlude::Current();
        return shown && shown->countdownText ? shown->countdownText->text : "(none)";
    }
};

TEST_F(ShellInterlude, ItPaysOnlyOnceItRanOutAndTakesTheTapsMeanwhile) {
    UIManager& ui = WatchTheAddCoinVideo();
    EXPECT_EQ(Countdown(), "15");
    Seconds(10.0f);
    EXPECT_EQ(Countdown(), "5");
    // The cartoon covers the screen: the panel's own close button under it is not reached.
    Tap(ui.addCoinPanel->closeBtn);
    EXPECT_TRUE(Active(ui.addCoinPanel));
    Seconds(4.8f);
    EXPECT_EQ(ui.Coin(), 5) << "not yet over";
    EXPECT_NE(VideoInterlude::Current(), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(VideoInterlude::Current(), nullptr);
    EXPECT_EQ(ui.Coin(), 35);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 35);
    EXPECT_FALSE(Active(ui.addCoinPanel));
}

TEST_F(ShellInterlude, ClosingItEarlyPaysNothingAndKeepsThePanel) {
    UIManager& ui = WatchTheAddCoinVideo();
    ASSERT_NE(VideoInterlude::Current(), nullptr);
    Seconds(14.0f);
    Tap(VideoInterlude::Current()->closeBtn);
    EXPECT_EQ(VideoInterlude::Current(), nullptr);
    Seconds(20.0f);
    EXPECT_EQ(ui.Coin(), 5);
    EXPECT_TRUE(Active(ui.addCoinPanel));

    // Paused, the countdown waits (a game sent to the background); the next request starts afresh.
    Tap(ui.addCoinPanel->adBtn);
    ASSERT_NE(VideoInterlude::Current(), nullptr);
    engine::FrameLoop::SetPaused(true);
    Seconds(30.0f);
    engine::FrameLoop::SetPaused(false);
    EXPECT_EQ(Countdown(), "15");
    EXPECT_EQ(ui.Coin(), 5);
}

// Esc closes the cartoon as its close button does (nothing paid), not the panel under it.
TEST_F(ShellInterlude, EscClosesItAndNotThePanelUnderIt) {
    engine::Input::Reset();
    engine::InputSystem::Install(false);
    DesktopKeys::Create();
    UIManager& ui = WatchTheAddCoinVideo();
    Seconds(2.0f);
    engine::Input::InjectKey("escape", true);
    engine::Input::InjectKey("escape", false);
    Frames(2);
    EXPECT_EQ(VideoInterlude::Current(), nullptr);
    Seconds(20.0f);
    EXPECT_EQ(ui.Coin(), 5);
    EXPECT_TRUE(Active(ui.addCoinPanel));
    engine::InputSystem::Uninstall();
    engine::Input::Reset();
}

// The coins are saved together with the cool-down; the panel follows 0.3 s later. A play pays once.
TEST_F(ShellShop, AWonCareActivityPaysWithItsCoolDownOnceAndOpensThePanelAfterTheDelay) {
    UIManager& ui = Build(7);
    ui.PlayMiniGame(1);
    ui.ShowSuccessPanel(10);
    const MiniGameSave& saved = PlayerDataManager::playerData().miniGameData[1];
    ASSERT_TRUE(saved.lastPlayDt);
    EXPECT_EQ(*saved.lastPlayDt, "2024-03-07 18:20:09");
    EXPECT_EQ(ui.Coin(), 17);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 17);
    ui.ShowSuccessPanel(10);  // a second success of the same play
    EXPECT_EQ(ui.Coin(), 17);
    Frames(12);  // 0.2 s
    EXPECT_FALSE(Active(ui.successPanel));
    Frames(8);
    EXPECT_TRUE(Active(ui.successPanel));
    EXPECT_EQ(ui.successPanel->goldText->text, "X 10");
    Seconds(0.6f);
    Tap(ui.successPanel->homeBtn);  // back to the house, with the chooser open
    EXPECT_FALSE(Active(ui.successPanel));
    EXPECT_TRUE(Active(ui.normalPanel));
    EXPECT_TRUE(Active(ui.miniGamePanel));
    EXPECT_EQ(ui.maskPanel->Top(), ui.miniGamePanel);
    ui.ShowSuccessPanel(10);  // late, over the house
    Seconds(0.5f);
    EXPECT_EQ(ui.Coin(), 17);
    EXPECT_FALSE(Active(ui.successPanel));
}

TEST_F(ShellShop, LeavingBeforeTheSuccessPanelOpensLeavesNoPanelOverTheHouse) {
    UIManager& ui = Build(0);
    ui.PlayMiniGame(3);
    ui.ShowSuccessPanel(10);
    ui.OnBackToHome();
    Seconds(0.5f);
    EXPECT_FALSE(Active(ui.successPanel));
    EXPECT_EQ(ui.Coin(), 10) << "what was won stays won";
    // The replay starts a fresh play that can be won again.
    ui.PlayMiniGame(3);
    ui.ShowSuccessPanel(10);
    EXPECT_EQ(ui.Coin(), 20);
}

// A prize on a balance near the largest number fills it up instead of being refused.
TEST_F(ShellShop, APrizeNearTheLargestBalanceFillsItUp) {
    UIManager& ui = Build(2147483640);
    ui.PlayMiniGame(1);
    ui.ShowSuccessPanel(10);
    Frames(20);
    EXPECT_EQ(ui.Coin(), 2147483647);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 2147483647);
}

// The giver pays (a daily claim pays with its claimed mark); the presentation only shows the coins
// flying, so nothing is paid twice.
TEST_F(ShellShop, ACoinPresentationFliesEveryPictureAndPaysNothingItself) {
    UIManager& ui = Build(0);
    UIRewardPanel& reward = *ui.rewardPanel;
    size_t pictures = reward.coinsTsf.size();
    ASSERT_GE(pictures, 3u);
    ui.ShowRewardPanel(true, ui.normalPanel->buyCatBtn ? &ui.normalPanel->buyCatBtn->transform() : nullptr,
                       50, nullptr);
    EXPECT_TRUE(Active(ui.rewardPanel));
    EXPECT_EQ(reward.coinText->text, "+50");
    Seconds(UIRewardPanel::kCoinInterval * static_cast<float>(pictures) - 0.05f);
    EXPECT_TRUE(Active(reward.coinsTsf.back()->gameObject())) << "the last picture is still on its way";
    Seconds(0.8f);
    EXPECT_EQ(ui.Coin(), 0);
    EXPECT_FALSE(Active(ui.rewardPanel));  // the end closes the panel
    EXPECT_FALSE(ui.maskPanel->IsShown());
    for (engine::Transform* coin : reward.coinsTsf) EXPECT_FALSE(Active(coin->gameObject()));
}

TEST_F(ShellShop, APresentSlidesAcrossAndClosesThePanel) {
    UIManager& ui = Build(0);
    UIRewardPanel& reward = *ui.rewardPanel;
    ui.ShowRewardPanel(false, nullptr, 0, UIIcons::Get("gift"));
    // Read before a frame has run: the start position is set by the call itself. The slide then
    // passes 0 at full size and ends at 800.
    EXPECT_FLOAT_EQ(reward.panelRect->anchoredPosition().x, -800.0f);
    Seconds(0.35f);
    EXPECT_NEAR(reward.panelRect->anchoredPosition().x, 0.0f, 1.0f);
    EXPECT_NEAR(reward.panelRect->localScale.x, 1.0f, 1e-3f);
    Seconds(1.4f);
    EXPECT_NEAR(reward.panelRect->anchoredPosition().x, 800.0f, 1.0f);
    EXPECT_FALSE(Active(ui.rewardPanel));
    EXPECT_EQ(ui.Coin(), 0);
}

}  // namespace
