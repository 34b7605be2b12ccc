#pragma once
#include "engine/core/Component.h"

// The title screen's "Shapes on colours" switch: shows the saved setting and saves every change.
class ShapesOnColoursToggle : public engine::Component {
public:
    void Awake() override;
};
