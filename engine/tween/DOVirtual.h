#pragma once
#include <functional>

#include "Tween.h"

namespace engine {

// Tweens of nothing in particular: a number handed to a callback at every step, or a call later.
class DOVirtual {
public:
    // `onStep(value)` every frame with the value going from `from` to `to` over `seconds`.
    static Tween Float(float from, float to, float seconds, std::function<void(float)> onStep);
    // `callback` once after `seconds`.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);
};

}  // namespace engine
