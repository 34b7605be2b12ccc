#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

// Base of every panel of the house interface. Each panel has its own canvas (sorting above the
// interface root), which the dimming mask reads to sit directly below it.
class UIBase : public engine::Component {
public:
    engine::Canvas* canvas = nullptr;

    // The panel's canvas, taken from its object when first needed (panels start hidden, so Awake may
    // not have run yet).
    engine::Canvas* GetCanvas();
    int SortingOrder();

    // The button that closes the panel the way the player would (Esc presses it); none when the
    // panel is not closed by the player.
    virtual engine::Button* CloseButton() { return nullptr; }

    void Awake() override;
};
