/*
 * Plays each tap as one routine that walks the animated child out and back. CanClick is the lock:
 * cleared by the tap and set again at the routine's end, about five seconds later, so two walks
 * never overlap.
 */
#include "Crab.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;
using engine::Tweens;

void Crab::Awake() {
    if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>();
    if (anim) PrePos = anim->transform().localPosition;
}

void Crab::OnMouseUpAsButton() {
    if (!CanClick || !anim) return;
    CanClick = false;
    Analytics(UmengPoint::点击螃蟹总数);
    if (Chance()) Coin(transform().position(), {0.0f, 0.14f, 0.0f});
    StartRoutine(Scuttle());
}

engine::Routine Crab::Scuttle() {
    engine::Transform& body = anim->transform();
    anim->Play("行走");
    // The target is measured from the start position, so walks do not drift: with PrePos.x at 2 it
    // lies between 0.8 and 3.2.
    Tweens::DOLocalMoveX(body, ExtendTools::RandomFloat(PrePos.x - kReach, PrePos.x + kReach), kWalkSeconds);
    co_await engine::WaitSeconds{kWalkSeconds + 1.0f};
    anim->Play("Idle");
    co_await engine::WaitSeconds{2.0f};
    anim->Play("行走");
    Tweens::DOLocalMoveX(body, PrePos.x, kWalkSeconds);
    co_await engine::WaitSeconds{kWalkSeconds};
    anim->Play("Idle");
    CanClick = true;
}

void Crab::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "anim", anim);
    ctx.ReadBool(f, "CanClick", CanClick);
}
