#pragma once
#include "engine/core/Component.h"

// Keeps its object turned to the house camera, world up kept (a sign, a bubble).
class LookAtCamera : public engine::Component {
public:
    void LateUpdate() override;
};
