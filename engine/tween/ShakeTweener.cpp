/*
 * Draws a list of random offsets when the tween starts and later interpolates between them. All
 * randomness is used up in Startup, so OffsetAt gives the same result for the same time.
 */
#include "ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace engine {
namespace {
// A uniform z with a uniform angle spreads directions evenly over the sphere. r is the radius of
// the circle at that height, 0.8 for z = 0.6; the max keeps rounding from giving sqrt a negative
// number.
glm::vec3 RandomUnit() {
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}
}  // namespace

ShakeTweener::ShakeTweener(Capture capture, ApplyOffset applyOffset, float seconds, const glm::vec3& strength,
                           int vibrato, float randomness, bool fadeOut)
    : OffsetTweener(std::move(capture), std::move(applyOffset), seconds),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void ShakeTweener::Startup() {
    OffsetTweener::Startup();
    // 10 jolts per second over 0.5 s give 5 steps and 6 waypoints. At least 2 steps leave one
    // waypoint between the zero ends.
    int steps = std::max(2, static_cast<int>(std::lround(vibrato_ * std::max(0.0f, duration))));
    waypoints_.assign(steps + 1, glm::vec3(0.0f));
    glm::vec3 direction = RandomUnit();
    for (int i = 1; i < steps; ++i) {
        // Roughly back the other way, turned by up to `randomness` degrees about a random axis.
        glm::vec3 axis = glm::cross(direction, RandomUnit());
        // Nearly parallel vectors have no usable cross product, and normalizing it would fail. The
        // y axis is tried next, then x for a vertical direction.
        if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0, 1, 0));
        if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
        float angle = glm::radians(Random::Range(-randomness_, randomness_));
        direction = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * -direction);
        // With 5 steps the fades are 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / steps : 1.0f;
        waypoints_[i] = direction * strength_ * fade;
    }
}

glm::vec3 ShakeTweener::OffsetAt(float t) const {
    if (waypoints_.size() < 2) return glm::vec3(0.0f);
    float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(waypoints_.size() - 1);
    // Stops at the last segment, so that i + 1 stays in range at t = 1.
    size_t i = std::min(static_cast<size_t>(s), waypoints_.size() - 2);
    float u = s - static_cast<float>(i);
    return waypoints_[i] + (waypoints_[i + 1] - waypoints_[i]) * u;
}

}  // namespace engine
