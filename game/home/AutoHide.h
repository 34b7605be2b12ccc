#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Hides its object `hideTime` seconds of game time after each time it is shown; destroys it instead
// when `destroyOnHide`.
class AutoHide : public engine::Component {
public:
    float hideTime = 1.0f;
    bool destroyOnHide = false;
    float _time = 0.0f;  // time left

    void OnEnable() override;
    void Update() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
