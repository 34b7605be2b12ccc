#pragma once
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class Animator;
class FieldContext;
}  // namespace engine

// The living-room cabinet: a tap shakes it and may make a cat jump up onto it. The first taps (the
// save's mustTriggerJumpCabinet) always ask a cat; after that every other tap or so does.
class CabinetClick : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    bool playJump = false;  // a cat is jumping onto the cabinet or sitting on it

    static constexpr float kJumpLockSeconds = 8.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;
    void ClearPlayJump() { playJump = false; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void AskACatToJump();
};
