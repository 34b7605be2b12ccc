/*
 * Answers a tap on the sandcastle: the base click, analytics and sound happen at once, while the
 * particle effect and a possible coin follow on separate timers. A tap during the lock does
 * nothing.
 */
#include "SandcastleClick.h"

#include "SceneClickTools.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;

void SandcastleClick::OnMouseUpAsButtonHandler() {
    // Checked before the base call, because that call sets the lock itself.
    if (Locked(mCollider)) return;
    BaseClick::OnMouseUpAsButtonHandler();  // "Click", locked for clickCD
    Analytics(UmengPoint::主动与237的Sandcastle互动总次数);
    Sound(SoundName::沙堡);
    if (effect) {
        // The effect may be destroyed during the delay; the handle then yields null and nothing
        // plays.
        engine::Handle<engine::ParticleSystem> sparkle(effect);
        ExtendTools::SetTimeOut(this,
                                TimerAction("PlayEffect",
                                            [sparkle] {
                                                if (auto* e = sparkle.Get()) e->Play();
                                            }),
                                effectDelayTime);
    }
    if (Chance()) {
        // The offset is fixed at the tap, but the position is read when the timer fires, 0.5 s
        // later.
        glm::vec3 offset = coinOffset;
        ExtendTools::SetTimeOut(
            this, TimerAction("SandCoin", [this, offset] { Coin(transform().position(), offset); }),
            kCoinDelay);
    }
}

void SandcastleClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    BaseClick::ReadFields(f, ctx);
    ctx.ReadFloat(f, "effectDelayTime", effectDelayTime);
    ctx.ReadRef(f, "effect", effect);
}
