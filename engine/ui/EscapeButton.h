#pragma once
#include "engine/core/Component.h"

namespace engine {

class Button;

// Marks the button the Esc key presses where no panel manager of the game's own takes the key (the
// arcade games and their panels, a full-screen cartoon): a back or home button, a panel's close or
// give-up button. Esc presses the marked button a tap could reach at its centre, so an open panel's
// own button wins over the back button under the panel's shade. A marked object without a Button,
// hidden, or not interactable is passed over. It never reads the keyboard itself: the game's key
// handling calls PressTop.
class EscapeButton : public Component {
public:
    // The marked button Esc would press now; nothing when none is within reach.
    static Button* Top();
    // Presses it; false when there is none.
    static bool PressTop();

    ~EscapeButton() override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool Reachable() const;
};

}  // namespace engine
