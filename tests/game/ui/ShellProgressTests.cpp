/*
 * Checks when the daily reward panel and its marker appear, and how the shell reads cats from the
 * GameManager. The daily tests write the saved days first and then build the interface, because
 * Build itself runs the opening check. Saved data, the injected clock and the house connector are
 * shared, so tests reset or restore what they change between uses.
 */
#include "ShellTestFixture.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/ui/ConnectShellToGameManager.h"

namespace {

using ShellProgress = ShellTest;

// Rewrites all seven days, so nothing carries over from an earlier call. With (3, 1), days 0 to 2
// can be claimed, day 0 is already claimed and days 1 and 2 wait. claimable must not exceed 7, the
// size of the list.
void WaitingDays(int claimable, int claimed) {
    auto& days = PlayerDataManager::playerData().dailyData;
    days.assign(7, DailyRewardSave{});
    for (int i = 0; i < claimable; ++i) {
        days[i].canClick = true;
        days[i].clicked = i < claimed;
    }
}

TEST_F(ShellProgress, TheDailyPanelOpensByItselfOnceADayWhileTheShopShowsAndARewardWaits) {
    struct Case {
        bool showBuyCat;
        int claimable, claimed;
        bool opens;
    } cases[] = {{true, 1, 0, true}, {false, 1, 0, false}, {true, 7, 7, false}};
    for (const Case& c : cases) {
        // The saved date outlives each interface, and a date left by an earlier case could keep
        // the panel shut for the wrong reason.
        PlayerDataManager::playerData().dateShowDailyPanel.reset();
        WaitingDays(c.claimable, c.claimed);
        UIManager& ui = Build(0, {1}, c.showBuyCat);  // starting the interface is the first start of the day
        EXPECT_EQ(Active(ui.dailyRewardPanel), c.opens) << c.showBuyCat << c.claimed;
        EXPECT_EQ(Active(ui.normalPanel->dailyRewardBtn), c.showBuyCat && c.claimed < 7);
        if (c.opens) {
            EXPECT_EQ(ui.maskPanel->Top(), ui.dailyRewardPanel);
            EXPECT_EQ(PlayerDataManager::playerData().dateShowDailyPanel,
                      std::optional<std::string>("2024-03-07"));
            // Closed first, so that a panel found open later can only have been opened by
            // SwitchBuyCatBtn.
            ui.OnPanelHideEvent(ui.dailyRewardPanel);
            ui.SwitchBuyCatBtn();  // a second start the same day
            EXPECT_FALSE(Active(ui.dailyRewardPanel));
            engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-03-08 08:00:00"));
            ui.SwitchBuyCatBtn();  // the next day
            EXPECT_TRUE(Active(ui.dailyRewardPanel));
            // Puts the clock back for the next case, which builds on the first day again.
            engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-03-07 18:05:09"));
        }
        engine::Object::DestroyImmediate(root);
        houseCats.clear();
    }
}

TEST_F(ShellProgress, TheDailyMarkerShowsWhileAClaimableDayIsUnclaimed) {
    WaitingDays(3, 1);
    UIManager& ui = Build();
    EXPECT_TRUE(ui.normalPanel->dailyWarn->activeSelf());
    WaitingDays(3, 3);
    // The marker is worked out again from the saved days by this call; all three claimable days
    // are now claimed.
    ui.normalPanel->CheckDailyWarn();
    EXPECT_FALSE(ui.normalPanel->dailyWarn->activeSelf());
}

// The link to the home world manager reads its registry of cats.
TEST_F(ShellProgress, TheGameManagerLinkListsTheHouseCatsInRegistryOrder) {
    engine::GameObject* house = engine::GameObject::Create("GameManager");
    auto* gm = house->AddComponent<GameManager>();
    gm->SetEnabled(false);  // no start-up: the registry is filled by hand
    // Sized once up front: each cat keeps a pointer to its element, and growing the vector could
    // move them.
    std::vector<CatSave> saves(3);
    engine::GameObject* catsRoot = engine::GameObject::Create("Cats");
    catsRoot->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        saves[i].Id = 10 + i;
        saves[i].Hatching = i == 1;
        auto* cat = engine::GameObject::Create("Cat", catsRoot)->AddComponent<CatController>();
        cat->cat = &saves[i];
        gm->cats.Add(saves[i].Id, cat);
    }
    auto previous = UIHouseLink::connector;
    ConnectShellToGameManager();
    UIHouseLink link = UIHouseLink::connector();
    // Restored before the first assertion that can leave the test early, so later tests get their
    // own connector back.
    UIHouseLink::connector = previous;
    auto cats = link.cats();
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[1].id, 11);
    EXPECT_TRUE(cats[1].hatching);
    // Only index 1 is hatching, so id 11 is left out.
    EXPECT_EQ(link.HatchedCatIds(), (std::vector<int32_t>{10, 12}));
    engine::Object::DestroyImmediate(house);
    EXPECT_TRUE(link.cats().empty());  // no house: nothing, and no crash
}

}  // namespace
