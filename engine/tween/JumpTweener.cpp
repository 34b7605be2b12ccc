/*
 * Moves a position along a straight line and adds vertical hops on top. Startup fixes the start
 * and the change once; Apply then derives each position from them, so no error builds up between
 * frames.
 */
#include "JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTweener::JumpTweener(Getter getter, Setter setter, const glm::vec3& end, float height, int jumps,
                         float seconds, Ease defaultEase)
    : TweenCore(defaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      height_(height),
      jumps_(std::max(1, jumps)) {
    duration = seconds;
}

void JumpTweener::Startup() {
    start_ = getter_();
    change_ = (relative ? start_ + end_ : end_) - start_;
}

void JumpTweener::Apply(float fraction, float eased, int) {
    glm::vec3 p = start_ + change_ * eased;
    float hops = fraction * static_cast<float>(jumps_);
    // Position within the current hop, 0 to 1. With 2 jumps, fraction 0.25 gives hops 0.5 and u
    // 0.5, and 4 * 0.5 * 0.5 = 1 is the full height.
    float u = hops - std::floor(hops);
    if (fraction >= 1.0f) u = 0.0f;
    p.y += height_ * 4.0f * u * (1.0f - u);
    setter_(p);
}

}  // namespace engine
