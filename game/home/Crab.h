#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class FieldContext;
}  // namespace engine

// The crab on the beach: a tap sends it scuttling sideways, resting, and scuttling back. It answers
// the engine's own tap on its collider.
class Crab : public engine::Component {
public:
    engine::Animator* anim = nullptr;  // on the animated child
    bool CanClick = true;
    glm::vec3 PrePos{0.0f};  // the child's start local position

    static constexpr float kReach = 1.2f;
    static constexpr float kWalkSeconds = 1.0f;

    void Awake() override;
    void OnMouseUpAsButton() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine Scuttle();
};
