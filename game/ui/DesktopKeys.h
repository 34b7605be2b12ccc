#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The desktop's keys, in every scene: Esc presses the marked back or close button of an arcade game
// or of the video cartoon (see engine::EscapeButton), else closes the house's top panel or asks
// before leaving for the title (see UIManager::OnEscape), and resumes a paused game; Space or P pause and resume; F11
// or Alt+Enter switch full screen. While the game is paused (by a key, or because the window lost
// the focus, as a phone sent to the background) a "paused" overlay covers the screen; a tap on it
// resumes.
class DesktopKeys : public engine::Component {
public:
    // The keys' object, kept across scene loads, with its overlay.
    static DesktopKeys* Create();

    void Update() override;
    bool overlayShown() const;

private:
    engine::GameObject* overlay_ = nullptr;
};
