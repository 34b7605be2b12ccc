#pragma once
#include "engine/core/Component.h"

// The back button of an arcade game's scene: back to the house. Any Button on the same object calls
// it when clicked.
class BackToMain : public engine::Component {
public:
    void BackToMainScene();
    void Awake() override;
};
