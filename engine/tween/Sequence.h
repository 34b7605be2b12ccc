#pragma once
#include "Tween.h"

namespace engine {

class SequenceCore;

// A handle to a timeline of tweens and callbacks, itself a tween:
//
//   Sequence s = Sequence::Create();
//   s.Append(Tweens::DOScale(t, 1.0f, 0.1f).SetEase(Ease::Linear));
//   s.Append(Tweens::DOPunchScale(t, {0.5f, 0.3f, 0.3f}, 0.3f, 2, 1.0f));
//   s.AppendInterval(0.15f);
//   s.SetLoops(2, LoopType::Yoyo);
//
// Set up the tweens before placing them; a placed tween plays only as part of the sequence. The
// sequence takes the target of its first tween (so killing that target's tweens stops it) unless
// given one. Nothing can be placed once the sequence has started.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    // At the start of the last thing placed.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    SequenceCore* sequence() const;
};

}  // namespace engine
