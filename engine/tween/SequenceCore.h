#pragma once
#include <vector>

#include "TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks placed at given times; itself a tween (loops, ease, callbacks).
// Its ease shapes the playhead (linear unless set). Tweens placed on it stop running on their own.
class SequenceCore : public TweenCore {
public:
    SequenceCore() : TweenCore(Ease::Linear) {}

    // False (and nothing changes) when the tween is absent, already started, already in a sequence,
    // or this sequence has started.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, Callback callback);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween, true); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart_, tween, true); }
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback callback);

    int KillNested(const Object* target, bool complete) override;
    bool HasNestedTarget(const Object* target) const override;

protected:
    void Apply(float fraction, float eased, int loopIndex) override;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;  // or else
        Callback callback;
        double start = 0.0;
        bool fired = false;  // the callback ran during the current forward pass
    };
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween, bool moveLastStart);
    bool CanChange() const;
    void Place(Entry entry);
    void RenderChildren(double from, double to);
    void Rewind();

    std::vector<Entry> entries_;  // by start time, then in order added
    double lastStart_ = 0.0;      // where the last thing placed starts (Join puts the next one there)
    double playhead_ = 0.0;       // position within the current pass
    int pass_ = 0;                // loop index of the current pass
};

}  // namespace engine
