#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A strip across the top of the house interface, shown while the save record cannot be saved,
// saying so and why in the player's language (the saving keeps being retried behind it; the strip goes once it works).
class UISaveWarning : public engine::Component {
public:
    engine::GameObject* strip = nullptr;
    engine::Text* text = nullptr;

    // Makes the strip under `parent` (the interface root).
    static UISaveWarning* Create(engine::GameObject* parent);
    void Update() override;
    bool IsShown() const;
};
