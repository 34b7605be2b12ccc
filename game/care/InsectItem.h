#pragma once
#include "engine/core/Component.h"

// One insect on the close-up cat. It grows under the magnifier, and only a magnified insect can be
// picked with the tweezers; the flag stays as last set when the magnifier is let go.
class InsectItem : public engine::Component {
public:
    static constexpr float kMagnifiedScale = 0.06f;
    static constexpr float kPlainScale = 0.03f;
    bool magnifier = false;

    void SwitchInsectScale(bool magnified);
};
