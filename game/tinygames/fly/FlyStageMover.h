#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// The movement of a moving platform: it glides from where it was placed to `offset` away and back,
// `duration` seconds each way, eased at both ends, until paused (a pet stands on it).
class FlyStageMover : public engine::Component {
public:
    glm::vec2 offset{0.0f};
    float duration = 2.5f;
    static constexpr float kShortestDuration = 0.5f;

    // A sped-up platform: each way takes `seconds` less (never below the shortest).
    void SpeedUp(float seconds);
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool paused = false;

    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool placed_ = false;
    glm::vec3 base_{0.0f};
    float time_ = 0.0f;
};
