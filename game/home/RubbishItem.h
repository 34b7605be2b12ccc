#pragma once
#include "engine/core/Component.h"

// One piece of rubbish. A tap picks it up: one coin, the dust effect, the sound, and it is gone.
class RubbishItem : public engine::Component {
public:
    static constexpr float kCoinLift = 0.14f;

    void OnMouseUpAsButton() override { PickUp(); }
    void PickUp();

private:
    bool picked_ = false;
};
