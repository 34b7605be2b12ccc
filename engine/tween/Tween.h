#pragma once
#include <functional>
#include <memory>
#include <string>

#include "TweenCore.h"

namespace engine {

// A handle to a running tween, for setting it up and controlling it:
//
//   Tweens::DOMove(transform(), {0, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//
// Settings apply until the tween starts (at the first frame after its delay). Every call on an
// empty handle, or on a tween that has ended, does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshootOrAmplitude = -1.0f, float period = -1.0f);
    Tween& SetEase(const AnimationCurve& curve);
    // `loops` -1 runs for ever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // true: runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetRelative(bool relative = true);
    Tween& SetId(const std::string& id);
    Tween& SetId(int id) { return SetId(std::to_string(id)); }
    Tween& SetTarget(Object* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // end of every loop
    Tween& OnComplete(std::function<void()> callback);      // end of the last loop
    Tween& OnKill(std::function<void()> callback);          // killed, or ended

    void Pause();
    void Play();
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return core_ && core_->IsAlive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return core_ ? static_cast<float>(core_->Elapsed()) : 0.0f; }
    int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }

    explicit operator bool() const { return static_cast<bool>(core_); }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
