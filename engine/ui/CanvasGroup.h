#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades, locks or lets the pointer pass through everything below this object at once.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // multiplies the opacity of every graphic below
    bool interactable = true;    // controls below accept no input when false
    bool blocksRaycasts = true;  // graphics below are not hit by the pointer when false
    bool ignoreParentGroups = false;
};

}  // namespace engine
