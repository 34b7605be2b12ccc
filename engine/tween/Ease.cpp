/*
 * Maps a tween's progress to an eased value for the chosen curve. Evaluate settles the ends and
 * the default parameters, then its switch picks a curve function. Out and InOut take an "in" curve
 * as a function pointer and derive the other two forms from it, which is why the in-curves share
 * one three-float signature even where they ignore the last two. Bounce goes the other way, its
 * "in" form being derived from BounceOut. The flash curves run through FlashWave instead and may
 * end at 0.
 */
#include "Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written as its "in" curve f with f(0) = 0, f(1) = 1; "out" and "in-out" follow.
float Out(float (*in)(float, float, float), float t, float a, float p) {
    // Turns the curve half a turn about (0.5, 0.5): OutQuad at 0.25 is 1 - 0.75² = 0.4375.
    return 1.0f - in(1.0f - t, a, p);
}
float InOut(float (*in)(float, float, float), float t, float a, float p) {
    // The "in" curve at half size, then its mirrored copy, meeting at 0.5: InOutQuad gives 0.125
    // at t = 0.25 and 0.875 at t = 0.75.
    return t < 0.5f ? 0.5f * in(2.0f * t, a, p) : 1.0f - 0.5f * in(2.0f - 2.0f * t, a, p);
}

float SineIn(float t, float, float) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float QuadIn(float t, float, float) {
    return t * t;
}
float CubicIn(float t, float, float) {
    return t * t * t;
}
float QuartIn(float t, float, float) {
    return t * t * t * t;
}
float QuintIn(float t, float, float) {
    return t * t * t * t * t;
}
float ExpoIn(float t, float, float) {
    // The power is 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float CircIn(float t, float, float) {
    // A t rounded above 1 would make the root's argument negative and the result NaN; the max
    // prevents that.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float BackIn(float t, float s, float) {
    // Dips below 0 before rising: s = 2 gives 0.25 * (1.5 - 2) = -0.125 at t = 0.5. The end is 1
    // for any s, and s = 0 leaves plain t³.
    return t * t * ((s + 1.0f) * t - s);
}
float ElasticIn(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Needs a >= 1, or asin gets an argument above 1 and returns NaN; Evaluate clamps the
    // amplitude for this. The shift makes the sine equal -1/a at t = 1, so the wave arrives at
    // exactly 1.
    float shift = p / (2.0f * kPi) * std::asin(1.0f / a);
    float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * 2.0f * kPi / p));
}
float BounceOut(float t) {
    // Four parabolas that meet at height 1, since n equals d²: at t = 1/d the first gives n / d² =
    // 1. Each later branch shifts t to the middle of its arc, whose low point is the added
    // constant: 0.75, 0.9375, then 0.984375.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float BounceIn(float t, float, float) {
    return 1.0f - BounceOut(1.0f - t);
}

// The value runs start → end → start … once per flash; `shape` eases each single run.
float FlashWave(float t, float flashesParam, float (*shape)(float)) {
    // A negative parameter selects the default; others are rounded to a whole number of at least
    // 1, so 0 still gives one run.
    int flashes = flashesParam < 0.0f ? EaseFunction::kDefaultFlashes
                                      : std::max(1, static_cast<int>(std::lround(flashesParam)));
    float s = t * static_cast<float>(flashes);
    // At t = 1 the floor equals the number of flashes; the cap keeps that point in the last run
    // with u = 1. With 4 flashes, t = 0.3 gives s = 1.2, run 1 and u = 0.2, so the linear shape
    // returns 0.8 on its way back.
    int run = std::min(static_cast<int>(std::floor(s)), flashes - 1);
    float u = s - static_cast<float>(run);
    float v = shape(u);
    return run % 2 == 0 ? v : 1.0f - v;
}
float ShapeLinear(float u) {
    return u;
}
float ShapeIn(float u) {
    return u * u;
}
float ShapeOut(float u) {
    return 1.0f - (1.0f - u) * (1.0f - u);
}
float ShapeInOut(float u) {
    return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
}
}  // namespace

float EaseFunction::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    bool flash =
        ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
    if (t <= 0.0f) return 0.0f;
    // Flash curves are exempt because an even number of runs finishes back at 0, not 1.
    if (t >= 1.0f && !flash) return 1.0f;  // exact ends, whatever the rounding of the curve
    t = std::min(t, 1.0f);
    // One argument has three uses: overshoot for the Back curves, amplitude for Elastic and flash
    // count for Flash. A negative value asks for the default in each.
    float overshoot = overshootOrAmplitude < 0.0f ? kDefaultOvershoot : overshootOrAmplitude;
    float amplitude = std::max(1.0f, overshootOrAmplitude < 0.0f ? kDefaultAmplitude : overshootOrAmplitude);
    // ElasticIn divides by the period, so zero and negative values are replaced.
    float p = period <= 0.0f ? kDefaultPeriod : period;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return SineIn(t, 0, 0);
        case Ease::OutSine:
            return Out(SineIn, t, 0, 0);
        case Ease::InOutSine:
            return InOut(SineIn, t, 0, 0);
        case Ease::InQuad:
            return QuadIn(t, 0, 0);
        case Ease::OutQuad:
            return Out(QuadIn, t, 0, 0);
        case Ease::InOutQuad:
            return InOut(QuadIn, t, 0, 0);
        case Ease::InCubic:
            return CubicIn(t, 0, 0);
        case Ease::OutCubic:
            return Out(CubicIn, t, 0, 0);
        case Ease::InOutCubic:
            return InOut(CubicIn, t, 0, 0);
        case Ease::InQuart:
            return QuartIn(t, 0, 0);
        case Ease::OutQuart:
            return Out(QuartIn, t, 0, 0);
        case Ease::InOutQuart:
            return InOut(QuartIn, t, 0, 0);
        case Ease::InQuint:
            return QuintIn(t, 0, 0);
        case Ease::OutQuint:
            return Out(QuintIn, t, 0, 0);
        case Ease::InOutQuint:
            return InOut(QuintIn, t, 0, 0);
        case Ease::InExpo:
            return t >= 1.0f ? 1.0f : ExpoIn(t, 0, 0);
        case Ease::OutExpo:
            return t <= 0.0f ? 0.0f : Out(ExpoIn, t, 0, 0);
        case Ease::InOutExpo:
            return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(ExpoIn, t, 0, 0);
        case Ease::InCirc:
            return CircIn(t, 0, 0);
        case Ease::OutCirc:
            return Out(CircIn, t, 0, 0);
        case Ease::InOutCirc:
            return InOut(CircIn, t, 0, 0);
        case Ease::InElastic:
            return ElasticIn(t, amplitude, p);
        case Ease::OutElastic:
            return Out(ElasticIn, t, amplitude, p);
        case Ease::InOutElastic:
            // InOut squeezes the curve into half the time; the longer period keeps the oscillation
            // from doubling its speed.
            return InOut(ElasticIn, t, amplitude, p * 1.5f);
        case Ease::InBack:
            return BackIn(t, overshoot, 0);
        case Ease::OutBack:
            return Out(BackIn, t, overshoot, 0);
        case Ease::InOutBack:
            // InOut halves the curve's height and with it the dip, which the larger overshoot
            // offsets.
            return InOut(BackIn, t, overshoot * 1.525f, 0);
        case Ease::InBounce:
            return BounceIn(t, 0, 0);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return InOut(BounceIn, t, 0, 0);
        case Ease::Flash:
            return FlashWave(t, overshootOrAmplitude, ShapeLinear);
        case Ease::InFlash:
            return FlashWave(t, overshootOrAmplitude, ShapeIn);
        case Ease::OutFlash:
            return FlashWave(t, overshootOrAmplitude, ShapeOut);
        case Ease::InOutFlash:
            return FlashWave(t, overshootOrAmplitude, ShapeInOut);
    }
    // A value with no case above eases linearly.
    return t;
}

}  // namespace engine
