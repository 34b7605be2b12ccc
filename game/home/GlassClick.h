#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Collider;
class FieldContext;
class Transform;
}  // namespace engine

// The glass on the kitchen counter with an onion-headed figure inside: a tap rattles the glass, the
// onion pops up, stays a moment (maybe leaving a coin), shrinks away and is back in the glass 2 s
// later, at the size it started with.
class GlassClick : public OnMouseDO {
public:
    engine::Transform* onion = nullptr;  // the child "Onion"
    engine::Animator* onionAnimator = nullptr;
    engine::Animator* glassAnimator = nullptr;  // on the child "Glass"
    engine::Collider* mcollider = nullptr;
    glm::vec3 startVec{0.0f};    // the onion's start local position
    glm::vec3 startScale{1.0f};  // and its start scale

    static constexpr float kPopDelay = 0.4f;
    static constexpr float kRiseY = 1.5f;
    static constexpr float kRiseSeconds = 0.6f;
    static constexpr float kStaySeconds = 3.0f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kBackSeconds = 2.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;
    bool busy() const { return busy_; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine PopUp();
    bool busy_ = false;
};
