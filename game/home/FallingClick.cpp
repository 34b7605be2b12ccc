/*
 * Answers a tap with an animation, a lock, an analytics point, a sound and perhaps a coin. The
 * subclass's Reaction supplies what differs, so one handler serves each of them.
 */
#include "FallingClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/physics/Collider.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;

void FallingClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
}

void FallingClick::OnMouseUpAsButtonHandler() {
    // A tap during the lock ends here, before it can restart the fall or roll for another coin.
    if (Locked(mCollider)) return;
    Play(animator, reaction_.state);
    LockFor(this, mCollider, kLockSeconds);
    Analytics(reaction_.analytics);
    if (Chance()) {
        // The lambda keeps its own copy of the offset, but reads the position when the timer
        // fires, so the coin starts from where the object is by then.
        glm::vec3 offset = reaction_.coinOffset;
        ExtendTools::SetTimeOut(
            this, TimerAction("FallCoin", [this, offset] { Coin(transform().position(), offset); }),
            kCoinDelay);
    }
    Sound(reaction_.sound);
}

void FallingClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadRef(f, "mCollider", mCollider);
}
