/*
 * Flies the pet by simple integration: a tap sets the velocity and switches the flight on, and
 * each Step then turns gravity into speed and speed into position. Winning and failing both go
 * through Stop, after which Step does nothing until the next tap. The position is read from the
 * transform and written back to it, so a place set from outside is where the next step goes on
 * from.
 */
#include "FeiTanPlayer.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"

namespace {
const char* const kStand = "stand1";
const char* const kUp = "stand1_up";
const char* const kDown = "stand1_down";
}  // namespace

void FeiTanPlayer::Start() {
    if (boomEffect) boomEffect->SetActive(false);
    if (skeleton) {
        // After every animation the pet floats again.
        skeleton->onComplete = [this](const std::string&) { PlayStandAnimation(); };
        PlayStandAnimation();
    }
}

void FeiTanPlayer::PlayStandAnimation() {
    if (skeleton) skeleton->Play(kStand, 0);
}

glm::vec2 FeiTanPlayer::LocalPosition() const {
    return glm::vec2(transform().localPosition);
}

void FeiTanPlayer::SetLocalPosition(const glm::vec2& p) {
    transform().localPosition = {p.x, p.y, transform().localPosition.z};
}

void FeiTanPlayer::Tilt(float degrees) {
    // Quick taps do not add up: a tap at a tilt of 6 asks for 16 and gets 10. The lower limit
    // keeps the pet from nosing down as Step eases the tilt back.
    tilt = std::clamp(degrees, 0.0f, kTapTilt);
    transform().localRotation = engine::Transform::EulerToQuat({0.0f, 0.0f, tilt});
}

void FeiTanPlayer::Step(float dt) {
    if (!isPlay) return;
    // Speed changes before position, so this step already moves at the new speed. With the default
    // values the pull is 980 * 1.2 = 1176, and a tap of 430 climbs about 79 pixels in 0.37 s.
    velocity.y -= kGravity * gravityScale * dt;
    SetLocalPosition(LocalPosition() + velocity * dt);
    Tilt(tilt - kTiltBackPerSecond * dt);
}

void FeiTanPlayer::_OnMosueDown() {
    isPlay = true;  // the first tap (or the first after a revive) starts the flight
    if (boomEffect) boomEffect->SetActive(false);
    if (skeleton) skeleton->Play(kUp, 1);
    // Also brings back the forward speed, which Stop had set to zero.
    velocity = {startSpeedX, 0.0f};
    velocity.y += clickPower;
    Tilt(tilt + kTapTilt);
}

void FeiTanPlayer::Stop() {
    velocity = glm::vec2(0.0f);
    isPlay = false;
}

void FeiTanPlayer::OnWin() {
    Stop();
    Tilt(0.0f);
    PlayStandAnimation();
}

// Unlike OnWin, this leaves the tilt as it was at the hit.
void FeiTanPlayer::OnFail() {
    Stop();
    if (skeleton) skeleton->Play(kDown, 0);
}

void FeiTanPlayer::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "clickPower", clickPower);
    ctx.ReadFloat(f, "startSpeedX", startSpeedX);
    ctx.ReadFloat(f, "gravityScale", gravityScale);
    ctx.ReadFloat(f, "hitRadius", hitRadius);
    ctx.ReadRef(f, "boomEffect", boomEffect);
    ctx.ReadRef(f, "skeleton", skeleton);
    if (hitRadius <= 0.0f) ctx.Fail("hitRadius", "must be above 0");
}
