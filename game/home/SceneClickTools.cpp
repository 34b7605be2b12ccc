/*
 * Wraps the coin, sound, analytics, animation and collider calls that tap handlers make. A
 * collider's enabled flag doubles as the tap lock: LockFor clears it and sets it again after a
 * delay, and Locked reads it.
 */
#include "SceneClickTools.h"

#include "CoinManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"

namespace SceneClickTools {

bool Chance(float chance) {
    // With chance 0.25 the draw must exceed 0.75.
    return ExtendTools::RandomFloat(0.0f, 1.0f) > 1.0f - chance;
}

void Coin(const glm::vec3& pos, const glm::vec3& offset) {
    // Without a coin manager no coin appears and the caller is not told.
    if (CoinManager* coins = CoinManager::getInstance()) coins->CoinBuilder(pos, offset);
}

void Sound(SoundName sound) {
    SoundManager::getInstance()->PlaySound(sound);
}

void Analytics(UmengPoint point) {
    SDKManager::sendUmengEvent(point);
}

void Play(engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

void SetCollider(engine::Collider* collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

bool Locked(const engine::Collider* collider) {
    // An object without a collider counts as unlocked, and LockFor does nothing for it.
    return collider && !collider->enabled();
}

void LockFor(engine::Component* owner, engine::Collider* collider, float seconds) {
    if (!collider) return;
    collider->SetEnabled(false);
    // The collider can be destroyed before the delay ends, so the callback goes through a handle
    // instead of the raw pointer.
    engine::Handle<engine::Collider> unlock(collider);
    ExtendTools::SetTimeOut(owner,
                            TimerAction("Unlock",
                                        [unlock] {
                                            if (engine::Collider* c = unlock.Get()) c->SetEnabled(true);
                                        }),
                            seconds);
}

}  // namespace SceneClickTools
