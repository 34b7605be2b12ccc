#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class FieldContext;
}
class JumpUpGame;

// The screen the jump-up player taps: a press that reaches it (no panel or button above it took the
// press) makes the pet jump towards that side.
class JumpUpTapArea : public engine::Component, public engine::IPointerDownHandler {
public:
    JumpUpGame* game = nullptr;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
