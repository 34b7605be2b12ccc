#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Breathes: from scale 1 to `endScale` and back over `tweenTime`, for as long as it is enabled.
class UITweenItem : public engine::Component {
public:
    glm::vec3 endScale{1.2f, 1.2f, 1.2f};
    float tweenTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
