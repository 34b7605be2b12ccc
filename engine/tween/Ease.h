#pragma once

namespace engine {

// How a tween's progress over time is shaped. In* start slowly, Out* end slowly, InOut* do both.
// Back overshoots and comes back, Elastic springs, Bounce bounces on its end; Flash blinks between
// start and end a number of times (see EaseFunction).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class EaseFunction {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;  // Back
    static constexpr float kDefaultAmplitude = 1.0f;      // Elastic
    static constexpr float kDefaultPeriod = 0.3f;         // Elastic
    static constexpr int kDefaultFlashes = 3;             // Flash

    // Eased progress for t in [0, 1]; 0 at t = 0 and 1 at t = 1 (Flash: 1 after an odd number of
    // flashes, 0 after an even one). `overshootOrAmplitude` is the overshoot of Back, the amplitude of
    // Elastic (at least 1) and the number of flashes of Flash; `period` is the period of Elastic.
    // Pass a negative value to take the default.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = -1.0f);
};

}  // namespace engine
