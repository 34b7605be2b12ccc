#pragma once
#include <glm/glm.hpp>

#include "game/foundation/SoundName.h"
#include "game/platform/UmengPoint.h"

namespace engine {
class Animator;
class Collider;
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

}  // namespace SceneClickTools
