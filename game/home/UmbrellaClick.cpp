#include "UmbrellaClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/physics/Collider.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;

void UmbrellaClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
}

void UmbrellaClick::OnMouseUpAsButtonHandler() {
    if (mCollider && !mCollider->enabled()) return;
    isOpen = !isOpen;
    SetCollider(mCollider, false);
    Play(animator, isOpen ? "打开" : "闭合");
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, UmbrellaClick, EnableCollider), kLockSeconds);
}

void UmbrellaClick::EnableCollider() {
    SetCollider(mCollider, true);
}

void UmbrellaClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadRef(f, "mCollider", mCollider);
    ctx.ReadBool(f, "isOpen", isOpen);
}
