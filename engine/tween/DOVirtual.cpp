/*
 * Builds both helpers on Tweens::To<float>, with lambdas in place of a real property's getter and
 * setter.
 */
#include "DOVirtual.h"

#include "Tweens.h"

namespace engine {

Tween DOVirtual::Float(float from, float to, float seconds, std::function<void(float)> onStep) {
    // The getter yields the captured start value, whatever onStep has done since.
    return Tweens::To<float>([from] { return from; },
                             [onStep = std::move(onStep)](const float& v) {
                                 if (onStep) onStep(v);
                             },
                             to, seconds);
}

Tween DOVirtual::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    // A dummy run from 0 to 1 with a setter that does nothing; its length is the delay.
    return Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, seconds)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

}  // namespace engine
