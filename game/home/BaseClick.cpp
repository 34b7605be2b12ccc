/*
 * Runs the tap cycle of a scene object: a tap plays the animation, switches the collider off and
 * schedules EnableCollider to switch it on again. The collider's enabled flag is the only lock, so
 * an object without a collider accepts repeated taps.
 */
#include "BaseClick.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/foundation/ExtendTools.h"

void BaseClick::Awake() {
    // A reference that is already set is kept; only a missing one is looked up.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!mCollider) mCollider = GetComponent<engine::BoxCollider>();
}

void BaseClick::OnMouseUpAsButtonHandler() {
    // Locked until the cool-down ends (the collider is off, so no tap reaches it in the game).
    if (mCollider && !mCollider->enabled()) return;
    if (animator) animator->Play("Click");
    if (mCollider) mCollider->SetEnabled(false);
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, BaseClick, EnableCollider), clickCD);
}

void BaseClick::EnableCollider() {
    if (mCollider) mCollider->SetEnabled(true);
}

void BaseClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadVec3(f, "coinOffset", coinOffset);
    ctx.ReadFloat(f, "clickCD", clickCD);
    ctx.ReadFloat(f, "maxDistance", maxDistance);
}
