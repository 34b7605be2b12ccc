#pragma once
#include <glm/glm.hpp>

#include "OnMouseDO.h"
#include "engine/assets/FieldContext.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

// A generic tappable scene object: a tap plays its "Click" state and locks it for `clickCD`
// seconds (its collider is off meanwhile).
class BaseClick : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    engine::BoxCollider* mCollider = nullptr;
    glm::vec3 coinOffset{0.0f};
    float clickCD = 3.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;
    // The delayed call that unlocks it again.
    void EnableCollider();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
