#pragma once
#include <functional>

#include "TweenCore.h"

namespace engine {

// Tweens any value through a getter and a setter: float, glm vectors (positions, scales, colours).
// The start value is read when the tween starts, after its delay.
template <class T>
class ValueTweener : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, const T& endValue, float seconds, Ease defaultEase)
        : TweenCore(defaultEase), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration = seconds;
    }

    const T& startValue() const { return start_; }
    T endValue() const { return start_ + change_; }

protected:
    void Startup() override {
        start_ = getter_();
        change_ = (relative ? start_ + end_ : end_) - start_;
    }
    void Apply(float, float eased, int) override { setter_(start_ + change_ * eased); }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
};

}  // namespace engine
