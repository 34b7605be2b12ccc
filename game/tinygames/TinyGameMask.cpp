/*
 * Sets the curtain's starting scale and tweens it evenly to zero on Awake.
 */
#include "TinyGameMask.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TinyGameMask::Awake() {
    transform().localScale = glm::vec3(kStartScale);
    engine::Tweens::DOScale(transform(), 0.0f, kSeconds).SetEase(engine::Ease::Linear);
}
