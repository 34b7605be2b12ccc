/*
 * Turns a time position into a tween's visible state, its callbacks and its end. Advance, Complete
 * and Kill choose the position; Render clamps it, starts the tween once the delay has passed,
 * finds the loop and fraction, calls Apply and then runs callbacks. Callbacks may kill the tween,
 * so alive_ is tested again after they run. Render only marks completion, and Finish ends the
 * life, so a nested tween can be rendered backwards after reaching its end.
 */
#include "TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void TweenCore::SetTarget(Object* object) {
    target_ = Handle<Object>(object);
    targetRaw_ = object;
    hasTarget_ = object != nullptr;
    targetNode_ = dynamic_cast<const GameObject*>(object);
    if (!targetNode_)
        if (auto* component = dynamic_cast<const Component*>(object)) targetNode_ = component->gameObject();
}

// The raw pointer gives identity; the handle must still be live too, or a new object at a reused
// address could match.
bool TweenCore::TargetIs(const Object* object) const {
    return hasTarget_ && object != nullptr && targetRaw_ == object && static_cast<bool>(target_);
}

bool TweenCore::TargetGone() const {
    if (!hasTarget_) return false;
    // This test must precede the walk: targetNode_ is a raw pointer, followed only while the
    // handle is live.
    if (!target_) return true;
    // While the target lives, so does its object; the object or a parent may be on its way out.
    for (const GameObject* node = targetNode_; node; node = node->parent())
        if (node->IsDestroyed()) return true;
    return false;
}

int TweenCore::EffectiveLoops() const {
    if (loops < 0) return duration > 0.0f ? -1 : 1;  // an endless loop of nothing would never end
    return std::max(1, loops);
}

double TweenCore::FullDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    // With delay 0.5, duration 2 and 3 loops this is 6.5: the delay counts once, not per loop.
    return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * n;
}

double TweenCore::Elapsed() const {
    return std::max(0.0, time_ - delay);
}

float TweenCore::EvaluateEase(float fraction) const {
    if (easeCurve) {
        float start = easeCurve->StartTime(), end = easeCurve->EndTime();
        // Stretches the fraction over the curve's own time range: for keys from 1 to 3, fraction
        // 0.25 reads the curve at 1.5.
        return easeCurve->Evaluate(start + (end - start) * fraction);
    }
    return EaseFunction::Evaluate(ease, fraction, easeOvershoot, easePeriod);
}

void TweenCore::Render(double time) {
    if (!alive_) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    time = std::clamp(time, 0.0, FullDuration());
    time_ = time;
    double active = time - delay;
    if (active < 0.0) {
        // Played back to before its start (a sequence on its way back): show the start.
        if (started_) Apply(0.0f, EvaluateEase(0.0f), 0);
        complete_ = false;
        stepsDone_ = 0;
        return;
    }
    // Startup waits for the first render past the delay, so start values are those of that moment,
    // and it precedes onStart.
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (!alive_ || TargetGone()) {
            alive_ = false;
            return;
        }
    }

    int loopCount = EffectiveLoops();
    int loopIndex = 0;
    double fraction = 1.0;
    int steps = 0;
    bool finished = false;
    if (duration <= 0.0f) {
        loopIndex = loopCount - 1;
        steps = loopCount;
        finished = true;
    } else {
        // With duration 2, 3 loops and active 3, progress is 1.5: loop index 1, fraction 0.5, one
        // step done. At active 6 the index would be 3, so it is held at 2 with fraction 1.
        double progress = active / duration;
        loopIndex = static_cast<int>(std::floor(progress));
        fraction = progress - loopIndex;
        steps = loopIndex;
        if (loopCount > 0 && loopIndex >= loopCount) {
            loopIndex = loopCount - 1;
            fraction = 1.0;
            steps = loopCount;
            finished = true;
        }
    }
    // Odd yoyo loops run backwards: 0.25 becomes 0.75, and two full loops end at fraction 0, the
    // start.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1.0 - fraction;
    float f = static_cast<float>(fraction);
    Apply(f, EvaluateEase(f), loopIndex);
    if (!alive_) return;

    if (onUpdate) onUpdate();
    int before = stepsDone_;
    stepsDone_ = steps;
    // A long frame can cross several loops, and each gets its callback. Going backwards runs none
    // but lowers stepsDone_, so those loops report again when replayed.
    for (int i = before; i < steps && alive_; ++i)
        if (onStepComplete) onStepComplete();
    if (!alive_) return;
    if (finished && !complete_) {
        complete_ = true;
        if (onComplete) onComplete();
    } else if (!finished) {
        complete_ = false;
    }
}

void TweenCore::Advance(float seconds) {
    if (!alive_ || !playing_ || parent_) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    // A zero step still lets an unstarted tween through, so one without delay shows its start even
    // while time stands still.
    if (started_ && seconds <= 0.0f) return;
    Render(time_ + std::max(0.0f, seconds));
    if (alive_ && complete_) Finish();
}

void TweenCore::Finish() {
    // Cleared before onKill, so a Kill from inside that callback returns at once instead of
    // running it again.
    alive_ = false;
    if (onKill) onKill();
}

void TweenCore::Complete() {
    if (!alive_ || parent_) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    if (EffectiveLoops() > 0) {
        Render(FullDuration());
    } else {
        // Endless: finish the current pass forward.
        if (!started_) {
            started_ = true;
            Startup();
            if (onStart) onStart();
        }
        if (!alive_ || TargetGone()) {
            alive_ = false;
            return;
        }
        int loopIndex = duration > 0.0f ? static_cast<int>(std::floor(Elapsed() / duration)) : 0;
        // On a back pass, moves to the next forward one (3 becomes 4), so the tween ends on its
        // end value.
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) ++loopIndex;
        Apply(1.0f, EvaluateEase(1.0f), loopIndex);
        if (alive_ && onUpdate) onUpdate();
        if (alive_ && !complete_) {
            complete_ = true;
            if (onComplete) onComplete();
        }
    }
    if (alive_) Finish();
}

void TweenCore::Kill(bool complete) {
    if (!alive_) return;
    if (complete && !parent_) {
        Complete();
        return;
    }
    // Complete ignores nested tweens, so the end is rendered directly here.
    if (complete) Render(FullDuration());
    if (alive_) Finish();
}

}  // namespace engine
