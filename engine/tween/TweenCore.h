#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Ease.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// What happens at the end of each loop: start over, or play back the other way.
enum class LoopType { Restart, Yoyo };

class SequenceCore;
class GameObject;

// The state of one tween: its timing (delay, duration, loops), ease, callbacks and target. A kind of
// tween says what it does at the start (capture start values) and at a point of its progress.
// Owned by the TweenManager, or by the sequence it was added to. Game code holds a `Tween` handle.
class TweenCore {
public:
    using Callback = std::function<void()>;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings; changes after the tween has started (or was added to a sequence) may not apply.
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease;
    float easeOvershoot = -1.0f;  // negative: the ease's default
    float easePeriod = -1.0f;
    std::shared_ptr<const AnimationCurve> easeCurve;  // replaces `ease` when set
    bool ignoreTimeScale = false;                     // run on unscaled time
    bool relative = false;                            // the end value is an offset from the start value
    std::string id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // The object the tween works on. When it is destroyed the tween dies quietly (no callbacks).
    void SetTarget(Object* object);
    bool HasTarget() const { return hasTarget_; }
    bool TargetIs(const Object* object) const;
    // Destroyed, or asked to be: also when the target is a component or object whose object or
    // parent is on its way out.
    bool TargetGone() const;

    bool IsAlive() const { return alive_; }  // neither killed nor finished
    bool IsPlaying() const { return alive_ && playing_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    // delay + duration × loops; infinity for endless loops.
    double FullDuration() const;
    // Seconds played since the delay ended, over all loops.
    double Elapsed() const;
    int CompletedLoops() const { return stepsDone_; }

    // Moves a free-standing tween on by `seconds` (the manager calls this every frame).
    void Advance(float seconds);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Jumps to the end (an endless tween: to the end of its current forward pass), runs OnComplete
    // and finishes. Ignored for a tween inside a sequence.
    void Complete();
    // Stops here (or at the end when `complete`), runs OnKill.
    void Kill(bool complete = false);
    // Stops with no callbacks at all.
    void KillQuietly() { alive_ = false; }

    // Sequences hold tweens of their own; killing or asking by target reaches into them.
    virtual int KillNested(const Object* target, bool complete) { return 0; }
    virtual bool HasNestedTarget(const Object* target) const { return false; }

protected:
    explicit TweenCore(Ease defaultEase) : ease(defaultEase) {}
    virtual void Startup() {}
    // Shows the tween at `fraction` of loop `loopIndex` (already mirrored on yoyo back passes);
    // `eased` is the fraction through the ease.
    virtual void Apply(float fraction, float eased, int loopIndex) = 0;
    float EvaluateEase(float fraction) const;
    int EffectiveLoops() const;  // -1 endless, else at least 1

private:
    friend class SequenceCore;
    // Shows the tween at `time` seconds from its start, delay included, running callbacks.
    void Render(double time);
    void Finish();

    Handle<Object> target_;
    const Object* targetRaw_ = nullptr;
    const GameObject* targetNode_ = nullptr;  // the target's own object (itself, or a component's)
    bool hasTarget_ = false;
    bool alive_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    double time_ = 0.0;  // position, delay included
    int stepsDone_ = 0;
    SequenceCore* parent_ = nullptr;
};

}  // namespace engine
