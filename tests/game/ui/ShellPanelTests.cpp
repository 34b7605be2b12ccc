#include <fstream>

#include "ShellTestFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Strings.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAddCoinPanel.h"
#include "game/ui/UIButtonAnimation.h"
#include "game/ui/UISaveWarning.h"
#include "game/ui/UISparkleEffect.h"

using engine::Tweens;

namespace {

using ShellPanels = ShellTest;

TEST_F(ShellPanels, TheDocumentBuildsEveryPanelHiddenBehindTheMainPanel) {
    UIManager& ui = Build(120);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (UIBase* panel :
         std::initializer_list<UIBase*>{ui.normalPanel, ui.buyCatPanel, ui.addCoinPanel, ui.miniGamePanel,
                                        ui.successPanel, ui.rewardPanel, ui.maskPanel})
        ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(ui.normalPanel));
    for (UIBase* panel : std::initializer_list<UIBase*>{ui.buyCatPanel, ui.addCoinPanel, ui.miniGamePanel,
                                                        ui.successPanel, ui.rewardPanel})
        EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(ui.maskPanel->IsShown());
    EXPECT_EQ(ui.normalPanel->coinText->text, "120");
    // Dress-up has a hatched cat to dress; features that are not in the house yet keep their buttons hidden.
    EXPECT_TRUE(Active(ui.normalPanel->dressBtn));
    EXPECT_FALSE(Active(ui.normalPanel->playTinyGameBtn));
    EXPECT_FALSE(Active(ui.normalPanel->dailyRewardBtn));
    EXPECT_TRUE(Active(ui.normalPanel->miniGameBtn));  // the care activities have entries
    EXPECT_TRUE(Active(ui.normalPanel->buyCatBtn));
}

TEST_F(ShellPanels, AHideTakesOffThatPanelsMaskAndTheMaskSortsUnderTheNewTop) {
    UIManager& ui = Build();
    UIMaskPanel& mask = *ui.maskPanel;
    ui.OnPanelShowEvent(ui.buyCatPanel, true, true);
    ui.OnPanelShowEvent(ui.addCoinPanel, true, true);
    ASSERT_EQ(mask.layerStack.size(), 2u);
    EXPECT_EQ(mask.GetCanvas()->sortingOrder, ui.addCoinPanel->SortingOrder() - 1);
    ui.OnPanelShowEvent(ui.buyCatPanel, true, true);  // already masked: not pushed twice
    EXPECT_EQ(mask.layerStack.size(), 2u);

    ui.OnPanelHideEvent(ui.addCoinPanel);
    ASSERT_EQ(mask.Top(), ui.buyCatPanel);
    EXPECT_TRUE(mask.IsShown());
    EXPECT_EQ(mask.GetCanvas()->sortingOrder, ui.buyCatPanel->SortingOrder() - 1);
    EXPECT_FLOAT_EQ(mask.maskImage->color.w, mask.fadeValue);  // shown again at once, no fade

    // A panel that never asked for the mask leaves it where it is.
    ui.OnPanelShowEvent(ui.successPanel, false, false);
    ui.OnPanelHideEvent(ui.successPanel);
    EXPECT_EQ(mask.Top(), ui.buyCatPanel);
    EXPECT_TRUE(mask.IsShown());
    ui.OnPanelHideEvent(ui.buyCatPanel);
    EXPECT_TRUE(mask.layerStack.empty());
    EXPECT_FALSE(mask.IsShown());
    ui.OnPanelHideEvent(ui.buyCatPanel);  // an empty stack stays empty
    EXPECT_TRUE(mask.layerStack.empty());

    // Coming back from an arcade game: the daily panel opens masked over the hub, then the hub
    // closes underneath it. The daily panel stays dimmed behind. (The shop stands in for the hub and
    // the add-coin panel for the daily panel.)
    UIBase* hub = ui.buyCatPanel;
    UIBase* daily = ui.addCoinPanel;
    ui.OnPanelShowEvent(hub, true, true);
    ui.OnPanelShowEvent(daily, true, true);
    ui.OnPanelHideEvent(hub);
    EXPECT_EQ(mask.Top(), daily);
    ASSERT_EQ(mask.layerStack.size(), 1u);
    EXPECT_TRUE(mask.IsShown());
    EXPECT_EQ(mask.GetCanvas()->sortingOrder, daily->SortingOrder() - 1);
}

TEST_F(ShellPanels, APanelPopsInWithTheMaskFadingBehindIt) {
    UIManager& ui = Build();
    Tap(ui.normalPanel->buyCatBtn);
    ASSERT_TRUE(Active(ui.buyCatPanel));
    // One frame after the tap the growth has only begun; after a further 0.6 s both scale and fade
    // must be finished.
    EXPECT_LT(ui.buyCatPanel->transform().localScale.x, 0.2f);
    EXPECT_LT(ui.maskPanel->maskImage->color.w, ui.maskPanel->fadeValue);
    Seconds(0.6f);
    EXPECT_NEAR(ui.buyCatPanel->transform().localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(ui.maskPanel->maskImage->color.w, ui.maskPanel->fadeValue, 1e-3f);
    EXPECT_GT(ui.maskPanel->fadeValue, 0.3f);
    // The mask takes the pointer: the main panel underneath does not answer.
    Tap(ui.normalPanel->buyCoinBtn);
    EXPECT_FALSE(Active(ui.addCoinPanel));
    // The close tap comes one frame after the swallowed one and still acts, so a press stopped by
    // the mask must not start the click interval.
    Tap(ui.buyCatPanel->closeBtn);
    EXPECT_FALSE(Active(ui.buyCatPanel));
    Seconds(0.3f);
    Tap(ui.normalPanel->buyCoinBtn);
    EXPECT_TRUE(Active(ui.addCoinPanel));
}

TEST_F(ShellPanels, ACoinGainPlaysTheEffectOnlyWhenTheBalanceRises) {
    UIManager& ui = Build(50);
    ProvideClips({"钱飞到拥有处时"});
    Seconds(1.0f);
    UINormalPanel& main = *ui.normalPanel;
    int before = Playing("钱飞到拥有处时");

    // 50 to 40 is a loss: the text follows, but neither tween, effect nor sound may start. The
    // rise from 40 to 45 below starts all three, although 45 is still under the first balance.
    ui.SetCoin(40);
    EXPECT_EQ(main.coinText->text, "40");
    EXPECT_FALSE(Tweens::IsTweening(main.coinTsf));
    EXPECT_FALSE(main.coinEffect->isPlaying());
    EXPECT_EQ(Playing("钱飞到拥有处时"), before);

    ui.SetCoin(45);
    EXPECT_EQ(main.coinText->text, "45");
    EXPECT_TRUE(Tweens::IsTweening(main.coinTsf));
    EXPECT_TRUE(main.coinEffect->isPlaying());
    EXPECT_EQ(Playing("钱飞到拥有处时"), before + 1);
    Seconds(0.5f);
    EXPECT_NEAR(main.coinTsf->localScale.x, 1.0f, 1e-3f);

    ui.SetCoin(45);  // the same balance is no gain
    EXPECT_FALSE(Tweens::IsTweening(main.coinTsf));
    // Every change is saved.
    PlayerDataManager::Reset();
    // The record in memory was reset just before, so 45 has to come from what SetCoin wrote to the
    // store.
    EXPECT_EQ(PlayerDataManager::playerData().coin, 45);
}

TEST_F(ShellPanels, ANegativeBalanceIsRefusedAndNamed) {
    UIManager& ui = Build(20);
    ui.SetCoin(-5);
    EXPECT_EQ(ui.Coin(), 20);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 20);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("-5"), std::string::npos);
}

TEST_F(ShellPanels, TwoPressableButtonsWithinTheClickIntervalOnlyTheFirstActs) {
    UIManager& ui = Build(0);
    Tap(ui.normalPanel->buyCoinBtn);
    ASSERT_TRUE(Active(ui.addCoinPanel));
    Seconds(0.1f);
    Tap(ui.addCoinPanel->closeBtn);  // 0.1 s later: ignored
    EXPECT_TRUE(Active(ui.addCoinPanel));
    // Each tap also runs a frame, so the second press lands 7 frames (0.117 s) after the first,
    // and the third 20 frames (0.333 s) after it.
    Seconds(0.2f);
    Tap(ui.addCoinPanel->closeBtn);
    EXPECT_FALSE(Active(ui.addCoinPanel));
}

TEST_F(ShellPanels, AMirroredElementShrinksMirrored) {
    Build();
    engine::GameObject* g = engine::GameObject::Create("mirrored", ui->normalPanel->gameObject());
    g->transform().localScale = {-1.0f, 1.0f, 1.0f};
    auto* press = g->AddComponent<UIButtonAnimation>();
    engine::PointerEventData event;
    // The handlers are called directly, so the bare object needs no image or place under the
    // pointer. Pressing multiplies the resting scale by 0.85 and keeps its sign: -1 becomes -0.85,
    // not 0.85.
    press->OnPointerDown(event);
    Seconds(0.2f);
    EXPECT_NEAR(g->transform().localScale.x, -0.85f, 1e-4f);
    EXPECT_NEAR(g->transform().localScale.y, 0.85f, 1e-4f);
    press->OnPointerUp(event);
    Seconds(0.2f);
    EXPECT_NEAR(g->transform().localScale.x, -1.0f, 1e-4f);
}

TEST_F(ShellPanels, TheGuideFingerShowsForAWhileThenRestsWhileThePlayButtonIsShown) {
    UIManager& ui = Build();
    ui.tinyGamePanel = ui.successPanel;  // stands in for the arcade chooser
    ui.SwitchWPPlayButton(true);
    engine::GameObject* finger = ui.normalPanel->guideFingerObj;
    EXPECT_TRUE(Active(ui.normalPanel->playTinyGameBtn));
    EXPECT_TRUE(Active(finger));
    Seconds(2.6f);
    EXPECT_FALSE(Active(finger));
    Seconds(20.0f);
    EXPECT_TRUE(Active(finger));
    ui.SwitchWPPlayButton(false);
    EXPECT_FALSE(Active(finger));
    // 25 s is longer than the 20 s within which the finger came back above, so a timer left
    // running would show here.
    Seconds(25.0f);
    EXPECT_FALSE(Active(finger));
}

// A run that cannot save says so across the top of the screen, in front of every panel.
TEST_F(ShellPanels, ARunThatCannotSaveSaysSoOnScreen) {
    UIManager& ui = Build();
    ASSERT_NE(ui.saveWarning, nullptr);
    EXPECT_FALSE(ui.saveWarning->IsShown()) << "saving works";

    const std::string notAStore = (dir_ / "notes.txt").string();
    std::ofstream(notAStore) << "my notes";
    engine::PreferenceStore::SetDefaultPath(notAStore);
    PlayerDataManager::Reset();
    PlayerDataManager::playerData();
    ASSERT_NE(PlayerDataManager::SaveProblem(), "");
    ui.OnPanelShowEvent(ui.buyCatPanel, true, true);
    Frames(1);
    EXPECT_TRUE(ui.saveWarning->IsShown());
    // A stored record that could not be read: said in the player's language (the details are logged).
    EXPECT_TRUE(PlayerDataManager::SaveRefused());
    EXPECT_NE(ui.saveWarning->text->text.find("could not be read"), std::string::npos) << ui.saveWarning->text->text;
    EXPECT_TRUE(engine::Strings::Find(engine::Strings::Language::Chinese, ui.saveWarning->text->text))
        << ui.saveWarning->text->text;
    ASSERT_EQ(ui.saveWarning->transform().parent(), ui.buyCatPanel->transform().parent());
    EXPECT_GT(ui.saveWarning->transform().GetSiblingIndex(), ui.buyCatPanel->transform().GetSiblingIndex());
}

}  // namespace
