/*
 * Answers a tap with two timers in a row: the first drops one coconut, and the drop itself starts
 * the second, which puts that same coconut back.
 */
#include "TreeClick.h"

#include "CoconutItem.h"
#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;

void TreeClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void TreeClick::OnMouseUpAsButtonHandler() {
    // Restarts the current state from time 0, so a tap in mid-sway begins the sway again.
    if (animator) animator->Play(animator->currentState(), 0, 0.0f);
    Sound(SoundName::点击树);
    Analytics(UmengPoint::点击掉落椰子总数);
    ExtendTools::SetTimeOut(this, TimerAction("DropCoconut", [this] { DropCoconut(); }), kFallDelay);
}

void TreeClick::DropCoconut() {
    for (CoconutItem* coconut : coconuts) {
        // When no coconut qualifies, the loop runs out and the tap ends with the sway alone.
        if (!coconut || !coconut->HasItem()) continue;
        coconut->SetFall();
        // A handle, not the raw pointer: the coconut may be gone when the 30 s are over, and the
        // reset is then skipped.
        engine::Handle<CoconutItem> back(coconut);
        ExtendTools::SetTimeOut(this,
                                TimerAction("ResetCoconut",
                                            [back] {
                                                if (CoconutItem* c = back.Get()) c->ResetItem();
                                            }),
                                kResetSeconds);
        return;
    }
}

void TreeClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadList(f, "coconuts", coconuts);
    ctx.ReadRef(f, "animator", animator);
}
