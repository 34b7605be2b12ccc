/*
 * Plays a tap on the glass as one timed sequence. Awake finds the parts and records the onion's
 * resting pose; a tap sets busy_ and starts PopUp, which raises and shrinks the onion, restores
 * that pose and only then accepts taps again.
 */
#include "GlassClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

using namespace SceneClickTools;
using engine::Tweens;

void GlassClick::Awake() {
    if (!onion)
        if (engine::GameObject* child = gameObject()->FindChild("Onion")) onion = &child->transform();
    if (onion && !onionAnimator) onionAnimator = onion->gameObject()->GetComponent<engine::Animator>();
    if (!glassAnimator)
        if (engine::GameObject* glass = gameObject()->FindChild("Glass"))
            glassAnimator = glass->GetComponent<engine::Animator>();
    if (!mcollider) mcollider = GetComponent<engine::Collider>();
    if (onion) {
        // Recorded before any tap moves the onion, since PopUp resets to these values and would
        // otherwise drift.
        startVec = onion->localPosition;
        startScale = onion->localScale;
    }
}

void GlassClick::OnMouseUpAsButtonHandler() {
    // Only the end of PopUp clears busy_, so taps are refused for the whole 0.4 + 3.6 + 2.2 = 6.2
    // s.
    if (busy_) return;
    busy_ = true;
    Analytics(UmengPoint::点击洋葱头);
    SetCollider(mcollider, false);
    Play(glassAnimator, "Click");
    StartRoutine(PopUp());
}

engine::Routine GlassClick::PopUp() {
    co_await engine::WaitSeconds{kPopDelay};
    if (onionAnimator) onionAnimator->SetTrigger("Click");
    if (onion) Tweens::DOLocalMoveY(*onion, kRiseY, kRiseSeconds);
    // The tween runs alongside the routine, so the wait covers both the 0.6 s rise and the 3 s
    // stay.
    co_await engine::WaitSeconds{kRiseSeconds + kStaySeconds};
    // Done before the shrink, while the onion is still up, so the coin starts from the raised
    // position.
    if (onion && Chance()) Coin(onion->position(), {0.0f, 0.25f, 0.0f});
    if (onion) Tweens::DOScale(*onion, 0.0f, kShrinkSeconds);
    co_await engine::WaitSeconds{kShrinkSeconds + kBackSeconds};
    if (onion) {
        // A tween left running would overwrite the pose restored on the next lines.
        Tweens::Kill(onion);
        onion->localPosition = startVec;
        onion->localScale = startScale;
    }
    SetCollider(mcollider, true);
    busy_ = false;
}

void GlassClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "onion", onion);
    ctx.ReadRef(f, "mcollider", mcollider);
}
