#pragma once
#include <glm/glm.hpp>

#include "game/foundation/SoundName.h"
#include "game/platform/UmengPoint.h"

namespace engine {
class Animator;
class Collider;
class Component;
}  // namespace engine

// The small steps the house's tap objects share.
namespace SceneClickTools {

// True with the given chance: a uniform draw in [0, 1] exceeds 1 - chance (one half: exceeds 0.5).
bool Chance(float chance = 0.5f);
// One coin at `pos` + `offset`, which flies to the counter 0.6 s later.
void Coin(const glm::vec3& pos, const glm::vec3& offset);
void Sound(SoundName sound);
void Analytics(UmengPoint point);
void Play(engine::Animator* animator, const char* state);
void SetCollider(engine::Collider* collider, bool on);
// Whether a tap object's collider is off (the object is locked after a tap).
bool Locked(const engine::Collider* collider);
// Switches the collider off and, `seconds` later, on again (a delayed call owned by `owner`).
void LockFor(engine::Component* owner, engine::Collider* collider, float seconds);

}  // namespace SceneClickTools
