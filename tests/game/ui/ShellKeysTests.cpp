#include "ShellTestFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EscapeButton.h"
#include "engine/ui/Toggle.h"
#include "engine/assets/Prefab.h"
#include "game/ui/DesktopKeys.h"
#include "game/ui/UILeavePanel.h"
#include "game/ui/UISettingsPanel.h"

// The desktop keys over the house interface: keys go in as the window would send them.
class ShellKeys : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Input::Reset();
        engine::InputSystem::Install(false);
        keys = DesktopKeys::Create();
    }
    void TearDown() override {
        engine::FrameLoop::SetPaused(false);
        engine::InputSystem::Uninstall();
        engine::Input::Reset();
        ShellTest::TearDown();
    }
    static void Press(const char* key) {
        engine::Input::InjectKey(key, true);
        engine::Input::InjectKey(key, false);
        Frames(1);
        Frames(20);  // the pop-ins settle
    }
    DesktopKeys* keys = nullptr;
};

TEST_F(ShellKeys, EscClosesThePanelOnTopThenAsksBeforeLeaving) {
    Build(500, {1});
    ui->normalPanel->buyCatBtn->onClick.Invoke();
    ui->ShowAddCoinPanel();  // opened from the shop (a cat it cannot afford)
    Frames(30);
    ASSERT_TRUE(Shown(ui->buyCatPanel));
    ASSERT_TRUE(Shown(ui->addCoinPanel));

    Press("escape");
    EXPECT_FALSE(Shown(ui->addCoinPanel));
    EXPECT_TRUE(Shown(ui->buyCatPanel));
    Press("escape");
    EXPECT_FALSE(Shown(ui->buyCatPanel));
    EXPECT_FALSE(Shown(ui->leavePanel));

    // Nothing open: the question, which Esc closes again; nothing left the house.
    Press("escape");
    EXPECT_TRUE(Shown(ui->leavePanel));
    Press("escape");
    EXPECT_FALSE(Shown(ui->leavePanel));
    EXPECT_TRUE(Shown(ui->normalPanel));
    EXPECT_FALSE(ui->maskPanel->gameObject()->activeInHierarchy() && Shown(ui->maskPanel));
}

TEST_F(ShellKeys, SpaceAndPPauseBehindAnOverlayThatATapOrEscTakesAway) {
    Build(0, {1});
    for (const char* pause : {"space", "p"}) {
        Press(pause);
        EXPECT_TRUE(engine::Time::paused()) << pause;
        EXPECT_TRUE(keys->overlayShown());
        // Esc while paused resumes and closes nothing (no question either).
        Press("escape");
        EXPECT_FALSE(engine::Time::paused());
        EXPECT_FALSE(keys->overlayShown());
        EXPECT_FALSE(Shown(ui->leavePanel));
    }
    engine::FrameLoop::SetPaused(true);  // the window lost the focus
    Frames(1);
    EXPECT_TRUE(keys->overlayShown());
    engine::Input::InjectPress({667, 375});
    engine::Input::InjectRelease({667, 375});
    Frames(2);
    EXPECT_FALSE(engine::Time::paused());
    EXPECT_FALSE(keys->overlayShown());
}

TEST_F(ShellKeys, TheMainPanelsSettingsSwitchMusicAndSoundAndSaveThem) {
    PlayerDataManager::playerData().sound = false;  // turned off on the title screen earlier
    Build(0, {1});
    ASSERT_TRUE(ui->settingsPanel && ui->normalPanel->settingsBtn);
    Tap(ui->normalPanel->settingsBtn);
    Frames(30);
    ASSERT_TRUE(Shown(ui->settingsPanel));
    UISettingsPanel& settings = *ui->settingsPanel;
    EXPECT_TRUE(settings.musicToggle->isOn());
    EXPECT_FALSE(settings.soundToggle->isOn());

    auto tapOn = [](engine::Component* c) {
        glm::vec3 centre = c->transform().position();
        glm::vec2 at = engine::Canvas::ScreenToReference({centre.x, centre.y});
        engine::EventSystem::InjectPointerDown(at);
        engine::EventSystem::InjectPointerUp(at);
        Frames(1);
    };
    tapOn(settings.musicToggle);
    tapOn(settings.soundToggle);
    EXPECT_FALSE(SoundManager::getInstance()->bgm);
    EXPECT_TRUE(SoundManager::getInstance()->sound);
    PlayerDataManager::Reset();  // what the store kept
    EXPECT_FALSE(PlayerDataManager::playerData().music);
    EXPECT_TRUE(PlayerDataManager::playerData().sound);

    Press("escape");
    EXPECT_FALSE(Shown(ui->settingsPanel));
}

// Where the house's panels are not in charge (an arcade game), Esc presses the marked button a tap
// could reach: the open panel's own rather than the game's back button under its shade, then the back
// button once the panel is closed; a back button that cannot be pressed is passed over.
TEST_F(ShellKeys, EscInAGamePressesTheMarkedButtonATapWouldReach) {
    auto prefab = engine::Prefab::Parse("game", R"({"objects": [{"name": "Game", "components": [
        {"type": "RectTransform", "stretch": true}, {"type": "Canvas"}], "children": [
      {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [-500, 280]},
        {"type": "Image"}, {"type": "Button"}]},
      {"name": "Panel", "components": [{"type": "RectTransform", "stretch": true}], "children": [
        {"name": "Shade", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]},
        {"name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [200, 100]},
          {"type": "Image"}, {"type": "Button"}]}]}]}]})");
    ASSERT_TRUE(prefab);
    engine::GameObject* game = prefab->Instantiate();
    engine::GameObject* back = game->FindChild("Back");
    engine::GameObject* panel = game->FindChild("Panel");
    engine::GameObject* close = game->FindChild("Panel/Close");
    ASSERT_TRUE(back && panel && close);
    back->AddComponent<engine::EscapeButton>();
    close->AddComponent<engine::EscapeButton>();
    int backs = 0, closes = 0;
    back->GetComponent<engine::Button>()->onClick.AddListener([&] { ++backs; });
    close->GetComponent<engine::Button>()->onClick.AddListener([&] {
        ++closes;
        panel->SetActive(false);
    });
    Frames(1);

    Press("escape");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(backs, 0) << "the back button lies under the panel's shade";
    Press("escape");
    EXPECT_EQ(backs, 1);
    back->GetComponent<engine::Button>()->interactable = false;
    Press("escape");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(engine::EscapeButton::Top(), nullptr);
    engine::Object::Destroy(game);
}
