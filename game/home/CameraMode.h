#pragma once
#include "engine/core/Component.h"

// Asks its camera for a depth texture (used by screen effects).
class CameraMode : public engine::Component {
public:
    bool depthTextureRequested = false;
    void Start() override;
};
