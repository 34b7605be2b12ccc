#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class FieldContext;
}

// The balloon tied in the garden: a tap lets it float 10 units up and come back; every tap, even
// one on the flying balloon, may give a coin and plays one of its two squeaks.
class BallonClick : public OnMouseDO {
public:
    glm::vec3 beginPos{0.0f};
    glm::vec3 endPos{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool canClick = true;

    static constexpr float kRise = 10.0f;
    static constexpr float kUprightSeconds = 3.0f;
    static constexpr float kFlightSeconds = 10.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
