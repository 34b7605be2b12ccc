/*
 * Turns a pull on the screen into a launch velocity, previews its arc and reports the landing. Aim
 * stores the result in speedX and speedY, and both the preview and the launch read it back through
 * LaunchVelocity. The flag isFly divides the cycle: while it is set, aims and launches are
 * refused, and a contact with a new object clears it and hands the platform to the callback given
 * to DoFly.
 */
#include "FlyPlayer.h"

#include <algorithm>

#include "FlyPhysics.h"
#include "FlyStage.h"
#include "FlyStageCollider.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {
const char* const kIdle = "stand1";
}

void FlyPlayer::Awake() {
    FlyPhysics::SetUp();
    // A body already on the object is kept as it is: radius and gravityScale are applied only to
    // one made here.
    if (!mRigid) mRigid = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!mRigid) {
        mRigid = gameObject()->AddComponent<engine::Rigidbody2D>();
        mRigid->freezeRotation = true;
        mRigid->gravityScale = gravityScale;
        mRigid->DestroyBody();  // made on enabling, before these settings
        mRigid->CreateBody();
        auto* body = gameObject()->AddComponent<engine::CircleCollider2D>();
        body->radius = radius;
        body->offset = {0.0f, radius};
        body->sharedMaterial = FlyPhysics::JellyMaterial();
        body->Rebuild();
    }
    if (flyLine) {
        flyLine->sortingOrder = 30;  // over the platforms and the pet
        flyLine->gameObject()->SetActive(false);
    }
    if (jumpCurve) {
        // When the figure reports an animation complete it returns to standing, which ends the
        // press and landing animations.
        jumpCurve->onComplete = [this](const std::string&) { Play(kIdle, 0); };
        Play(kIdle, 0);
    }
}

void FlyPlayer::Play(const char* animation, int times) {
    if (jumpCurve) jumpCurve->Play(animation, times);
}

void FlyPlayer::OnGameReady() {
    if (mRigid) mRigid->SetVelocity({0.0f, 0.0f});
    Play(kIdle, 0);
    // With no last landing and isFly set, the next contact counts as a landing, even on the
    // platform the pet stood on before.
    dropId = nullptr;
    isFly = true;  // it comes down onto its platform
    if (penqi) penqi->Stop();
}

void FlyPlayer::OnWin() {
    Play("win", 0);
}

void FlyPlayer::OnFail() {
    Play("shibai", 0);
    if (penqi) penqi->Stop();
}

void FlyPlayer::_OnMosueDown(glm::vec2 _startPos) {
    startPos = _startPos;
    // The press itself already aims, as if pulled by deltaPos. With the defaults the distance is
    // about 70.7, the speed 141 is cut to 100, and the aim is about (70.7, 70.7).
    if (!Aim(_startPos - deltaPos)) return;
    ShowPath();
    Play("anzhu", 1);
}

bool FlyPlayer::Aim(glm::vec2 point2) {
    if (isFly) return false;
    // A refused point leaves speedX and speedY at the last accepted aim.
    if (point2.x > startPos.x || point2.y > startPos.y) return false;
    float distance = glm::length(startPos - point2);
    // With the defaults a pull of 30 gives 20 * 30 * 0.1 = 60, a pull of 5 gives 10 and is raised
    // to 20, and from 50 on the speed stays at 100.
    float speed = std::clamp(baseSpeed * distance * powerRate, minSpeed, maxSpeed);
    // A point exactly on the press has no direction; straight up avoids dividing by zero.
    glm::vec2 direction = distance > 0.0f ? (startPos - point2) / distance : glm::vec2(0.0f, 1.0f);
    speedX = speed * direction.x;
    speedY = speed * direction.y;
    return true;
}

void FlyPlayer::SetFlyDir(glm::vec2 point2) {
    if (Aim(point2)) ShowPath();
}

float FlyPlayer::PathGravity() const {
    // The body's own scale comes first, since a body found on the object may differ from the
    // field.
    return engine::Physics2D::gravity().y * (mRigid ? mRigid->gravityScale : gravityScale);
}

glm::vec2 FlyPlayer::PathPoint(int i) const {
    // The arc the launch flies: the preview uses the launch velocity, and the fall of the physics steps
    // (speed first, then position, every fixed step), so that the path shown is the path taken.
    float t = static_cast<float>(i) * deltaTime;
    glm::vec2 v = LaunchVelocity();
    // After n steps of length h the fall is g * h * h * n * (n + 1) / 2, which is g * t * (t + h)
    // / 2. With g = -981, h = 0.02 and t = 1 that is -500.3, not the -490.5 of the continuous
    // formula.
    return {t * v.x, t * v.y + 0.5f * PathGravity() * t * (t + engine::Time::fixedDeltaTime())};
}

void FlyPlayer::ShowPath() {
    if (!flyLine) return;
    flyLine->gameObject()->SetActive(true);
    flyLine->useWorldSpace = false;
    flyLine->SetPositionCount(kPathPoints);
    for (int i = 0; i < kPathPoints; ++i) {
        // Raised by the radius, the arc follows the centre of the round body, not the object's
        // origin at its foot.
        glm::vec2 p = PathPoint(i) + glm::vec2(0.0f, radius);
        flyLine->SetPosition(i, {p.x, p.y, 0.0f});
    }
}

void FlyPlayer::DoFly(glm::vec2 point2, std::function<void(FlyStage&)> _dropOk) {
    if (isFly) return;
    dropOK = std::move(_dropOk);
    if (flyLine) flyLine->gameObject()->SetActive(false);
    Aim(point2);
    if (mRigid) mRigid->SetVelocity(LaunchVelocity());
    isFly = true;
    Play("fly", 0);
    if (penqijieshu) penqijieshu->Play();
    if (penqi) penqi->Play();
    engine::Log::Debug("fly: launched at (" + std::to_string(LaunchVelocity().x) + ", " +
                       std::to_string(LaunchVelocity().y) + ")");
}

void FlyPlayer::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (onColliderAct) onColliderAct();
    engine::GameObject* other = collision.gameObject;
    // Contact with the platform it took off from is no landing and leaves isFly set.
    if (!isFly || !other || other == dropId) return;
    isFly = false;
    dropId = other;
    Play("tiao5", 1);
    if (penqi) penqi->Stop();
    if (dropLandEffect) dropLandEffect->Play();
    auto* landing = other->GetComponent<FlyStageCollider>();
    // The flight state is settled before the callback runs, so the callback may already aim or
    // launch again. An object without a FlyStageCollider ends the flight but is not reported.
    if (landing && landing->root && dropOK) dropOK(*landing->root);
}

void FlyPlayer::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "jumpCurve", jumpCurve);
    ctx.ReadRef(f, "flyLine", flyLine);
    ctx.ReadRef(f, "dropLandEffect", dropLandEffect);
    ctx.ReadRef(f, "penqi", penqi);
    ctx.ReadRef(f, "penqijieshu", penqijieshu);
    ctx.ReadFloat(f, "radius", radius);
    ctx.ReadFloat(f, "gravityScale", gravityScale);
    ctx.ReadFloat(f, "powerRate", powerRate);
    ctx.ReadFloat(f, "baseSpeed", baseSpeed);
    ctx.ReadFloat(f, "minSpeed", minSpeed);
    ctx.ReadFloat(f, "maxSpeed", maxSpeed);
    ctx.ReadFloat(f, "deltaTime", deltaTime);
    ctx.ReadVec2(f, "deltaPos", deltaPos);
    ctx.ReadFloat(f, "flyRate", flyRate);
    // std::clamp in Aim is undefined when its lower bound exceeds its upper one.
    if (minSpeed > maxSpeed) ctx.Fail("minSpeed", "must not be above maxSpeed");
    if (radius <= 0.0f) ctx.Fail("radius", "must be above 0");
}
