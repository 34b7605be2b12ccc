/*
 * Computes a decaying sine as the offset along punch_. With vibrato 2, t = 0.25 gives 0.75 of the
 * punch forward, and t = 0.75 gives 0.25 back, scaled by the elasticity.
 */
#include "PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTweener::PunchTweener(Capture capture, ApplyOffset applyOffset, const glm::vec3& punch, float seconds,
                           int vibrato, float elasticity)
    : OffsetTweener(std::move(capture), std::move(applyOffset), seconds),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

glm::vec3 PunchTweener::OffsetAt(float t) const {
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato_) * t);
    if (swing < 0.0f) swing *= elasticity_;
    return punch_ * (swing * (1.0f - t));
}

}  // namespace engine
