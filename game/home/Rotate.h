#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Spins its object about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Component {
public:
    float angle = 0.0f;  // the current y angle, starting where the object was placed

    static constexpr float kDegreesPerSecond = 100.0f;

    void Awake() override;
    void Update() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
