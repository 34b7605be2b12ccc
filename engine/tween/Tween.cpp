/*
 * Writes settings straight into the shared core and passes control calls on to it. Copies of a
 * handle share that core, so a change through one shows in all. Setters return the handle for
 * chaining, even when it is empty.
 */
#include "Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
        core_->ease = ease;
        core_->easeOvershoot = overshootOrAmplitude;
        core_->easePeriod = period;
        // Drops a curve set earlier, so that the ease chosen last is the one that counts.
        core_->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The core gets its own copy, so later edits to the caller's curve have no effect on the
    // tween.
    if (core_) core_->easeCurve = std::make_shared<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (core_) {
        core_->loops = loops;
        core_->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays become 0, and so does NaN, since it fails the comparison.
    if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // The jump, path and rotation tweens read this flag in Startup, so it must be set before they
    // start.
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetId(const std::string& id) {
    if (core_) core_->id = id;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

// Each callback setter holds one function: a second call replaces the first, and an empty function
// clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (core_) core_->Pause();
}

void Tween::Play() {
    if (core_) core_->Play();
}

void Tween::Complete() {
    if (core_) core_->Complete();
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    // FullDuration includes the delay, which is taken off here: 2 s in full with a delay of 0.5 s
    // gives 1.5 s. Without loops the result is the length of a single pass.
    return includeLoops ? static_cast<float>(core_->FullDuration() - core_->delay) : core_->duration;
}

}  // namespace engine
