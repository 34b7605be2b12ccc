#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class FieldContext;
class SkeletonAnimation;
}  // namespace engine

// The jump-up pet: a 2D skeletal figure that hops one floor up and half a box sideways per tap, and
// drops away slowly when it misses. Its fall is a small body of its own (velocity and a gravity scale,
// in interface units), there being nothing it could bump into on the way down.
class JumpUpPlayer : public engine::Component {
public:
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kSideStep = 175.0f;  // half a box
    static constexpr float kRise = 200.0f;      // one floor
    static constexpr float kGravity = 6000.0f;  // units per second squared at gravity scale 1
    static constexpr float kFailGravityScale = 0.05f;
    static constexpr float kFailFallSeconds = 2.0f;

    // The vertical part of a jump: 0 at the start, 1 on landing, above 1 at the top of the arc.
    engine::AnimationCurve jumpCurve;
    engine::SkeletonAnimation* skeleton = nullptr;

    // The simple body (mRigid).
    glm::vec2 velocity{0.0f};
    float gravityScale = 0.0f;

    void DoJump(int dir);
    void OnGameReady();
    void OnWin();
    void OnFail();
    bool isFalling() const { return gravityScale > 0.0f; }

    void Awake() override;
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void StopFalling();
    void Play(const char* animation, int playCount);
};
