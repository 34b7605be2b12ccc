/*
 * Evaluates keyed curves by first folding the time into the key range and then blending the two
 * keys around it. Both steps rely on AddKey, which keeps times sorted and unique.
 */
#include "AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With equal times the second key replaces the first, leaving a one-key curve of valueEnd.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::WrapTime(float time) const {
    float start = StartTime(), end = EndTime(), span = end - start;
    WrapMode mode = time < start ? preWrapMode : postWrapMode;
    // Times inside the range also pass through postWrapMode. For keys from 0 to 2, time 3.5 gives
    // offset 1.5: Loop returns 1.5, while PingPong is in span 1 and returns 2 - 1.5 = 0.5.
    if (span <= 0.0f || mode == WrapMode::Clamp) return std::clamp(time, start, end);
    float offset = std::fmod(time - start, span);
    if (offset < 0) offset += span;
    if (mode == WrapMode::Loop) return start + offset;
    // Ping-pong: even spans forward, odd spans backward.
    int spanIndex = static_cast<int>(std::floor((time - start) / span));
    // Compared with 0 rather than 1 because an odd negative index leaves -1.
    bool backward = (spanIndex % 2) != 0;
    return backward ? end - offset : start + offset;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float t = WrapTime(time);
    // Finds the first key strictly after t, so a time exactly on a key starts that key's segment.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float dt = b.time - a.time;
    // Must come before the blend, where an infinite slope times a zero weight would give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per second but s runs from 0 to 1, hence the factor dt. EaseInOut from (0, 0) to
    // (1, 10) at 0.25 has h01 = 0.15625 and gives 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
