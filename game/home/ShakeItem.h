#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Punches its object's rotation by `vec` for `duration` when asked.
class ShakeItem : public engine::Component {
public:
    glm::vec3 vec{0.0f, 0.0f, 10.0f};
    float duration = 0.5f;
    int vibrato = 10;
    float elasticity = 1.0f;

    void Punch();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
