/*
 * Turns a distance into a gain: the distance is first brought into range, then the chosen mode is
 * applied and its result clamped.
 */
#include "AudioRolloff.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float CurveGain(const std::vector<AudioRolloff::Point>& curve, float d) {
    if (curve.empty()) return 1.0f;
    if (d <= curve.front().distance) return curve.front().gain;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto& a = curve[i - 1];
        const auto& b = curve[i];
        if (d <= b.distance) {
            float span = b.distance - a.distance;
            if (span <= 0) return b.gain;
            // Between (10, 1) and (20, 0.5), d = 15 gives 1 - 0.5 * 5 / 10 = 0.75.
            return a.gain + (b.gain - a.gain) * (d - a.distance) / span;
        }
    }
    return curve.back().gain;
}
}  // namespace

float AudioRolloff::GainAt(float distance) const {
    float minD = std::max(0.0f, minDistance);
    float maxD = std::max(minD, maxDistance);
    // A NaN or infinite distance counts as maxD.
    float d = std::clamp(std::isfinite(distance) ? distance : maxD, 0.0f, maxD);
    float gain = 1.0f;
    switch (mode) {
        case Mode::Logarithmic: gain = d <= minD || d <= 0 ? 1.0f : minD / d; break;
        // With minD 1 and maxD 5, d = 4 gives 1 - 3/4 = 0.25; an empty range would divide by zero,
        // so it keeps full volume.
        case Mode::Linear: gain = d <= minD || maxD <= minD ? 1.0f : 1.0f - (d - minD) / (maxD - minD); break;
        case Mode::Custom: gain = CurveGain(curve, d); break;
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

}  // namespace engine
