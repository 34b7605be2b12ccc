#pragma once
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class Animator;
class Collider;
class FieldContext;
}  // namespace engine

// The beach umbrella: each tap opens or closes it; it takes 2 s before it answers again.
class UmbrellaClick : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    engine::Collider* mCollider = nullptr;
    bool isOpen = true;

    static constexpr float kLockSeconds = 2.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
