// The buttons Esc presses in the arcade scenes: while playing, the game's own back button; with the
// revive offer or the end panel open, their give-up and home buttons (the back button then lies under
// their shade).
#include "TinyGameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EscapeButton.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"

using namespace engine;

namespace {

using ArcadeEscape = TinyGameSceneTest;

Button* ButtonAt(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g ? g->GetComponent<Button>() : nullptr;
}

TEST_F(ArcadeEscape, EachGameLeavesByItsBackButtonAndItsPanelsByTheirOwn) {
    struct Case {
        const char* scene;
        const char* back;
        int gameId;  // -1: no revive offer or end panel
    };
    const Case cases[] = {{"JumpJump", "Canvas/BackBtn", 3}, {"Fly", "Canvas/exitBtn", 0},
                          {"JumpUp", "Canvas/exitBtn", 1},   {"Bounce", "Canvas/BackBtn", 2},
                          {"LevelScreen", "LevelScreen/BackBtn", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        FrameLoop::Reset();
        ASSERT_TRUE(SceneManager::LoadScene(c.scene));
        FrameLoop::RunFrames(5);
        Button* back = ButtonAt(c.back);
        ASSERT_TRUE(back);
        EXPECT_EQ(EscapeButton::Top(), back);
        if (c.gameId < 0) continue;

        GameObject* canvas = GameObject::Find("Canvas");
        ASSERT_TRUE(canvas);
        GameObject* reviveObject = canvas->FindChild("TinyGameReviveUI");  // hidden until shown
        auto* revive = reviveObject ? reviveObject->GetComponent<TinyGameReviveUI>() : nullptr;
        ASSERT_TRUE(revive);
        revive->ShowUI(c.gameId, [] {}, [] {});
        FrameLoop::RunFrames(60);
        EXPECT_EQ(EscapeButton::Top(), revive->closeBtn);
        revive->gameObject()->SetActive(false);

        GameObject* endObject = canvas->FindChild("TinyGameEndUI");
        auto* end = endObject ? endObject->GetComponent<TinyGameEndUI>() : nullptr;
        ASSERT_TRUE(end);
        end->ShowUI(c.gameId, false, 0, 0, {});
        FrameLoop::RunFrames(60);
        EXPECT_EQ(EscapeButton::Top(), end->homeBtn);
    }
}

}  // namespace
