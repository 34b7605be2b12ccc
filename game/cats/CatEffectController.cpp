/*
 * Starts and stops a cat's particle effects and moves the dizzy one by hand. PlayDizzyEffect sets
 * the follow flag and a timer; until StopFollow runs, LateUpdate keeps the effect above the cat at
 * a fixed height of 1.2, and afterwards holds it at its last position until its particles are
 * gone.
 */
#include "CatEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/ExtendTools.h"

void CatEffectController::Switch(engine::ParticleSystem* effect, bool play) {
    if (!effect) return;
    if (play) {
        // The object is activated first, since the effect may sit on an inactive one.
        effect->gameObject()->SetActive(true);
        effect->Play();
    } else {
        effect->Stop();
    }
}

void CatEffectController::SwitchDirtyEffect(bool play) { Switch(dirtyEffect, play); }

void CatEffectController::SwitchLoveEffect(bool play) { Switch(loveEffect, play); }

void CatEffectController::PlayDizzyEffect() {
    fllow = true;
    dizzyPinned_ = false;
    Switch(dizzyEffect, true);
    // Dropping the pending timer gives a repeated tap its full time: taps at 0 and 3 seconds end
    // the following at 7, not 4.
    ExtendTools::UnsetTimeOut(this, "StopFollow");
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatEffectController, StopFollow), 4.0f);
}

void CatEffectController::StopFollow() {
    fllow = false;
    if (dizzyEffect) dizzyRest_ = dizzyEffect->transform().position();
    dizzyPinned_ = true;
}

void CatEffectController::LateUpdate() {
    if (!dizzyEffect) return;
    if (fllow) {
        const engine::Transform& root = catBody ? *catBody : transform();
        glm::vec3 p = root.position();
        dizzyEffect->transform().SetPosition({p.x, 1.2f, p.z});
    } else if (dizzyPinned_) {
        // The stars hang on the cat's model but stay where they were once they stop following.
        if (dizzyEffect->IsAlive())
            dizzyEffect->transform().SetPosition(dizzyRest_);
        else
            dizzyPinned_ = false;
    }
}

void CatEffectController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "catBody", catBody);
    ctx.ReadRef(fields, "dizzyEffect", dizzyEffect);
    ctx.ReadRef(fields, "dirtyEffect", dirtyEffect);
    ctx.ReadRef(fields, "loveEffect", loveEffect);
}
