/*
 * Moves the pet by tweens during a jump and by its own velocity during a fall. Both write
 * localPosition, so OnFail kills the tweens before it turns gravity on, and OnGameReady ends both
 * before the pet stands again. A gravityScale of zero keeps Update idle.
 */
#include "JumpUpPlayer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ExtendTools.h"

using engine::Tweens;

namespace {
const char* const kStand = "stand1";
}

void JumpUpPlayer::Awake() {
    if (!skeleton) skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (jumpCurve.length() == 0) jumpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // After a one-off animation the pet stands again.
    if (skeleton) skeleton->onComplete = [this](const std::string&) { Play(kStand, 0); };
    Play(kStand, 0);
}

void JumpUpPlayer::Play(const char* animation, int playCount) {
    if (skeleton) skeleton->Play(animation, playCount);
}

void JumpUpPlayer::DoJump(int dir) {
    Play("jump", 1);
    engine::Transform& t = transform();
    // Faces the jump: with a scale of 0.8, dir 1 gives -0.8 and dir -1 gives 0.8, so repeated
    // jumps keep the size.
    t.localScale.x = static_cast<float>(-dir) * std::abs(t.localScale.x == 0.0f ? 1.0f : t.localScale.x);
    // The targets below count from the present position, so a call in mid-air would end off the
    // floor grid.
    Tweens::Kill(&t);
    Tweens::DOLocalMoveX(t, t.localPosition.x + static_cast<float>(dir) * kSideStep, kJumpSeconds)
        .SetEase(engine::Ease::Linear);
    Tweens::DOLocalMoveY(t, t.localPosition.y + kRise, kJumpSeconds).SetEase(jumpCurve);
}

void JumpUpPlayer::OnGameReady() {
    StopFalling();
    Tweens::Kill(&transform());
    Play(kStand, 0);
}

void JumpUpPlayer::OnWin() {
    Play("win", 0);
}

void JumpUpPlayer::OnFail() {
    Tweens::Kill(&transform());
    velocity = glm::vec2(0.0f);
    gravityScale = kFailGravityScale;
    Play("shibai_2", 0);
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, JumpUpPlayer, StopFalling), kFailFallSeconds);
}

void JumpUpPlayer::StopFalling() {
    // Drops the timer OnFail may have left, which would otherwise cut a later fall short.
    ExtendTools::UnsetTimeOut(this, "StopFalling");
    velocity = glm::vec2(0.0f);
    gravityScale = 0.0f;
}

void JumpUpPlayer::Update() {
    if (gravityScale <= 0.0f) return;
    float dt = engine::Time::deltaTime();
    // 6000 * 0.05 gives 300 units per second squared, about 600 units over a two-second fall.
    velocity.y -= kGravity * gravityScale * dt;
    transform().localPosition += glm::vec3(velocity * dt, 0.0f);
}

void JumpUpPlayer::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "skeleton", skeleton);
    std::vector<glm::vec2> keys;
    if (ctx.ReadList(f, "jumpCurve", keys)) {
        jumpCurve = engine::AnimationCurve();
        for (const auto& k : keys) jumpCurve.AddKey(k.x, k.y);
    }
}
