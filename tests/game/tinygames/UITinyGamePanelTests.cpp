// The arcade hub inside the house interface (without a house): its cells, locks and buttons.
#include "../ui/ShellTestFixture.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "game/tinygames/UITinyGamePanel.h"
#include "game/ui/UIMaskPanel.h"
#include "game/ui/UINormalPanel.h"

namespace {

class Hub : public ShellTest {
protected:
    // The base fixture goes first, as it prepares the record and engine state that the lines below
    // add to.
    void SetUp() override {
        ShellTest::SetUp();
        engine::InstallSceneDocumentLoader();
        ASSERT_TRUE(engine::LoadBuildList());
        // The fly game stands in as a game that exists; the other later games are not there yet.
        engine::SceneManager::RegisterBuilder("Fly", [](engine::Scene&) {});
        // Set before a test calls Build, because the play button that opens the hub is shown on
        // this condition.
        PlayerDataManager::playerData().showPlayGame = true;
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        ShellTest::TearDown();
    }
    // Goes through the real button and gives the opening 30 frames. The cast yields null when the
    // panel is missing or of another type, so callers check it before use.
    UITinyGamePanel* Open(UIManager& ui) {
        ui.normalPanel->playTinyGameBtn->Click();
        Frames(30);
        return dynamic_cast<UITinyGamePanel*>(ui.tinyGamePanel);
    }
};

TEST_F(Hub, ThePlayButtonOpensTheHubOnItsFirstGameWithLocksByOwnedCats) {
    UIManager& ui = Build();
    ASSERT_TRUE(Active(ui.normalPanel->playTinyGameBtn)) << "shown once a cat has hatched";
    UITinyGamePanel* hub = Open(ui);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shown(hub));
    // Asserted, not just expected, since the fixed indexes below would otherwise run past the
    // list.
    ASSERT_EQ(hub->tabs.size(), 7u);
    EXPECT_EQ(hub->scrollView->currentPage(), 0);
    TinyGameTab& jump = *hub->tabs[0];
    EXPECT_EQ(jump.gameName->text, "跳一跳");
    EXPECT_TRUE(hub->items[0].unlock) << "the starter cat unlocks jump-jump";
    EXPECT_FALSE(Active(jump.lockObj));
    EXPECT_FALSE(Active(jump.comingSoon));
    EXPECT_TRUE(Active(jump.coinBadge));

    TinyGameTab& fly = *hub->tabs[1];
    EXPECT_TRUE(Active(fly.lockObj));
    EXPECT_NE(fly.nestIcon->sprite, nullptr) << "the nest of the cat that unlocks it";
    EXPECT_FALSE(Active(fly.giftBadge)) << "no gift on a locked game";
    // A cell is "coming soon" exactly while its game's scene is not there to load.
    for (size_t i = 2; i < hub->tabs.size(); ++i) {
        const std::string scene =
            engine::SceneManager::NameOfBuildIndex(hub->items[i].tinyGameInfo.sceneBuildIndex);
        EXPECT_EQ(Active(hub->tabs[i]->comingSoon), !engine::SceneManager::CanLoad(scene))
            << "cell " << i << " " << scene;
    }
    EXPECT_FALSE(Active(hub->tabs[2]->comingSoon)) << "jump-up has its scene";
    EXPECT_FALSE(Active(hub->tabs[3]->comingSoon)) << "the bounce game is there";
    EXPECT_FALSE(Active(hub->tabs[4]->comingSoon)) << "the bubble game's map is there";

    hub->nextBtn->Click();
    Frames(30);
    EXPECT_EQ(hub->scrollView->currentPage(), 1);
    // The first step back goes from page 1 to page 0; the second goes from page 0 round to page 6,
    // the last of the seven.
    hub->lastBtn->Click();
    Frames(30);
    hub->lastBtn->Click();
    Frames(30);
    EXPECT_EQ(hub->scrollView->currentPage(), 6) << "the carousel loops";
}

TEST_F(Hub, ALockedGameOpensOnceItsCatIsOwnedAndTheHubShowsAgain) {
    UIManager& ui = Build();
    UITinyGamePanel* hub = Open(ui);
    ASSERT_NE(hub, nullptr);
    hub->tabs[1]->button->Click();  // locked: nothing happens (and nothing is logged as an error)
    Frames(5);
    EXPECT_TRUE(Shown(hub));
    EXPECT_TRUE(errors.empty());

    // Changes the record alone. The cell is not expected to follow until the hub is closed and
    // opened again.
    PlayerDataManager::playerData().catData[2].unlock = true;  // bought
    hub->closeBtn->Click();
    Frames(5);
    EXPECT_FALSE(Shown(hub));
    EXPECT_TRUE(ui.maskPanel->layerStack.empty()) << "the hub's mask went with it";
    // Opening again has to recompute the locks: cell 1 loses its lock and gains the gift badge
    // that a locked game does not show.
    hub = Open(ui);
    EXPECT_TRUE(hub->items[1].unlock);
    EXPECT_FALSE(Active(hub->tabs[1]->lockObj));
    EXPECT_TRUE(Active(hub->tabs[1]->giftBadge));
    EXPECT_EQ(hub->scrollView->currentPage(), 0) << "back on the first game";
}

}  // namespace
