#pragma once
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class Collider;
class FieldContext;
class Transform;
}  // namespace engine

// A window of the house: a tap swings both wings open with a gust of wind, the next closes them.
class WindowClick : public OnMouseDO {
public:
    engine::Transform* leftWindow = nullptr;
    engine::Transform* rightWindow = nullptr;
    bool openWindow = false;
    engine::Collider* mCollider = nullptr;
    bool playSound = true;      // stored, not read
    float intervalTime = 0.0f;  // stored, not read

    static constexpr float kSwingSeconds = 0.3f;
    static constexpr float kLockSeconds = 2.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
