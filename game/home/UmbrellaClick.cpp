/*
 * Flips an open flag on each accepted tap and plays the matching animation, with the collider as
 * the lock that turns taps away meanwhile.
 */
#include "UmbrellaClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/physics/Collider.h"

using namespace SceneClickTools;

void UmbrellaClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
}

void UmbrellaClick::OnMouseUpAsButtonHandler() {
    if (Locked(mCollider)) return;
    isOpen = !isOpen;
    LockFor(this, mCollider, kLockSeconds);
    Play(animator, isOpen ? "打开" : "闭合");
}

void UmbrellaClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadRef(f, "mCollider", mCollider);
    // Must agree with the pose the scene starts in, since the first tap plays the opposite one.
    ctx.ReadBool(f, "isOpen", isOpen);
}
