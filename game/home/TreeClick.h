#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "OnMouseDO.h"

namespace engine {
class Animator;
class FieldContext;
}  // namespace engine
class CoconutItem;

// The palm tree on the beach: a tap sways it, and a second later the first coconut still hanging
// falls; each fallen coconut is put back 30 s after it fell.
class TreeClick : public OnMouseDO {
public:
    std::vector<CoconutItem*> coconuts;
    engine::Animator* animator = nullptr;

    static constexpr float kFallDelay = 1.0f;
    static constexpr float kResetSeconds = 30.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void DropCoconut();
};
