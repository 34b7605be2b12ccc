#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

// Marks the button Esc presses where the house's panels are not in charge (the arcade games and
// their panels): a game's back or home button, a panel's close or give-up button. Esc presses the
// marked button a tap could reach at its centre, so a panel's own button wins over the game's back
// button under the panel's shade. A marked object without a Button, hidden, or not interactable is
// passed over.
class EscapeButton : public engine::Component {
public:
    // The marked button Esc would press now; nothing when none is within reach.
    static engine::Button* Top();
    // Presses it; false when there is none.
    static bool PressTop();

    void Awake() override;
    void OnDestroy() override;

private:
    bool Reachable() const;
};
