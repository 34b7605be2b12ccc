#pragma once
#include <nlohmann/json_fwd.hpp>

#include "BaseClick.h"

namespace engine {
class ParticleSystem;
}

// The sandcastle on the beach: a tap crumbles it a little ("Click"), sand sparkles after
// `effectDelayTime`, and a coin may turn up; it is locked for `clickCD`.
class SandcastleClick : public BaseClick {
public:
    float effectDelayTime = 1.5f;
    engine::ParticleSystem* effect = nullptr;

    static constexpr float kCoinDelay = 0.5f;

    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
