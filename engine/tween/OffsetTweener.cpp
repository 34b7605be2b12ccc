/*
 * Captures the resting value at the start, then passes each offset from OffsetAt to applyOffset_.
 */
#include "OffsetTweener.h"

namespace engine {

OffsetTweener::OffsetTweener(Capture capture, ApplyOffset applyOffset, float seconds)
    : TweenCore(Ease::Linear), capture_(std::move(capture)), applyOffset_(std::move(applyOffset)) {
    duration = seconds;
}

void OffsetTweener::Startup() {
    if (capture_) capture_();
}

void OffsetTweener::Apply(float, float eased, int) {
    // Exactly zero at or beyond either end, so no rounding remainder is left in the resting value.
    applyOffset_(eased >= 1.0f || eased <= 0.0f ? glm::vec3(0.0f) : OffsetAt(eased));
}

}  // namespace engine
