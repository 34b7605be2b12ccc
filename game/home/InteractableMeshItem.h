#pragma once
#include "engine/core/Component.h"

namespace engine {
class Outline;
}
class InteractableBase;

// Sits on an item's trigger shape (tagged "InteractableItem") and owns the item's outline.
class InteractableMeshItem : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;

    engine::Outline* highlighter = nullptr;
    InteractableBase* owner = nullptr;  // the item this shape belongs to

    // Off: fade out over 0.25 s. On: pure green when willing, else pure red, fading in over 0.25 s.
    void SwitchHighlighting(bool show, bool willing);
    void OnDisable() override;
};
