/*
 * Swings two window wings between fixed local rotations, choosing the direction from a flag that
 * holds the state before the tap. The collider is the lock that decides whether a tap counts.
 */
#include "WindowClick.h"

#include "SceneClickTools.h"
#include "engine/assets/FieldContext.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

using namespace SceneClickTools;
using engine::Tweens;

void WindowClick::Awake() {
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
}

void WindowClick::OnMouseUpAsButtonHandler() {
    if (Locked(mCollider)) return;
    if (openWindow) {
        // A closed wing rests at x = -90, z = 0; opening changes z alone. Either wing may be
        // unset, and the other still moves.
        for (engine::Transform* wing : {leftWindow, rightWindow})
            if (wing) Tweens::DOLocalRotate(*wing, {-90.0f, 0.0f, 0.0f}, kSwingSeconds);
        Sound(SoundName::关窗);
    } else {
        if (leftWindow) Tweens::DOLocalRotate(*leftWindow, {-90.0f, 0.0f, -90.0f}, kSwingSeconds);
        if (rightWindow) Tweens::DOLocalRotate(*rightWindow, {-90.0f, 0.0f, 100.0f}, kSwingSeconds);
        // Only opening locks: the 0.3 s swing is long over when a closing tap is accepted after 2
        // s, while a window just closed can be opened again at once.
        LockFor(this, mCollider, kLockSeconds);
        Sound(SoundName::开窗);
        Sound(SoundName::风声);
    }
    // Flipped last, since the branches above need the old state.
    openWindow = !openWindow;
}

void WindowClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "leftWindow", leftWindow);
    ctx.ReadRef(f, "rightWindow", rightWindow);
    ctx.ReadBool(f, "openWindow", openWindow);
    ctx.ReadRef(f, "mCollider", mCollider);
    ctx.ReadBool(f, "playSound", playSound);
    ctx.ReadFloat(f, "intervalTime", intervalTime);
}
