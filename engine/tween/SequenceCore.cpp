/*
 * Keeps tweens and callbacks sorted by start time and plays them by moving a playhead. Placing an
 * entry extends the duration and is allowed only before the start. Apply turns eased progress into
 * a playhead position, finishes the old pass when the loop index changes, and has RenderChildren
 * bring the children to the new time. Since a callback or child can kill the sequence, IsAlive is
 * checked after they run.
 */
#include "SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::CanChange() const {
    if (IsStarted()) {
        Log::Warning("tween: a sequence cannot change once it has started");
        return false;
    }
    return true;
}

void SequenceCore::Place(Entry entry) {
    // upper_bound puts an entry after those with the same start, so ties play in the order they
    // were added.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    return Insert(at, tween, true);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween, bool moveLastStart) {
    if (!tween || !CanChange()) return false;
    if (tween.get() == this || tween->IsNested() || tween->IsStarted() || !tween->IsAlive()) {
        Log::Warning("tween: only a fresh tween can be placed in a sequence");
        return false;
    }
    if (tween->EffectiveLoops() < 0) {
        Log::Warning("tween: an endless tween in a sequence plays its loop once");
        // Must come before FullDuration is read below, as the sequence needs a finite length.
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    tween->parent_ = this;
    if (!HasTarget() && tween->HasTarget() && !tween->TargetGone()) {
        // A sequence belongs to what its first tween moves, unless told otherwise.
        SetTarget(const_cast<Object*>(tween->targetRaw_));
    }
    Place({tween, nullptr, at, false});
    if (moveLastStart) lastStart_ = at;
    // Only ever grows: in a sequence of 1 s, a tween of 0.5 s inserted at 0.2 leaves 1 s, while
    // one appended at 1 makes it 1.5 s.
    duration = static_cast<float>(std::max<double>(duration, at + tween->FullDuration()));
    return true;
}

bool SequenceCore::InsertCallback(double at, Callback callback) {
    if (!callback || !CanChange()) return false;
    at = std::max(0.0, at);
    Place({nullptr, std::move(callback), at, false});
    lastStart_ = at;
    duration = static_cast<float>(std::max<double>(duration, at));
    return true;
}

// The length stays the same, but lastStart_ moves to the end, so a following Join starts there.
bool SequenceCore::AppendCallback(Callback callback) {
    return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChange()) return false;
    // A Join after an interval starts together with the gap, not after it.
    lastStart_ = duration;
    duration += std::max(0.0f, seconds);
    return true;
}

void SequenceCore::RenderChildren(double from, double to) {
    if (to >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            // Entries are sorted, so none after this one is due yet.
            if (e.start > to) break;
            if (e.callback) {
                if (!e.fired) {
                    // Set before the call, so a callback that causes this sequence to render again
                    // does not run twice.
                    e.fired = true;
                    e.callback();
                    if (!IsAlive()) return;
                }
                continue;
            }
            TweenCore& t = *e.tween;
            if (!t.IsAlive()) continue;
            double local = std::min(to - e.start, t.FullDuration());
            // A child already at this time, such as a finished one, is not rendered again. One
            // that has not started must still be rendered, even at local time 0, so that it can
            // start.
            if (t.IsStarted() && local == t.time_) continue;
            t.Render(local);
            if (!IsAlive()) return;
        }
    } else {
        // Goes backwards so that when several tweens move the same value, the earliest is written
        // last and its value stands. Callbacks do not run in this direction.
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.callback || !e.tween->IsAlive() || !e.tween->IsStarted()) continue;
            TweenCore& t = *e.tween;
            double local = std::clamp(to - e.start, 0.0, t.FullDuration());
            if (local == t.time_) continue;
            t.Render(local);
            if (!IsAlive()) return;
        }
    }
}

// Takes started tweens back to time 0, last to first, and lets callbacks fire again. Tweens not
// yet started are left alone, so their start is still read when they are first reached.
void SequenceCore::Rewind() {
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        e.fired = false;
        if (e.tween && e.tween->IsAlive() && e.tween->IsStarted()) e.tween->Render(0.0);
    }
}

void SequenceCore::Apply(float, float eased, int loopIndex) {
    // The clamp keeps an overshooting ease from moving the playhead off the timeline.
    double target = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration;
    if (loopIndex != pass_) {
        // Finish the pass we were in, then start over or turn round.
        bool wasForward = loopType == LoopType::Restart || pass_ % 2 == 0;
        double passEnd = wasForward ? duration : 0.0;
        // Plays what the frame skipped. With a duration of 2, going from 1.8 to 0.1 of the next
        // pass first renders up to 2, so late tweens reach their end and late callbacks run.
        RenderChildren(playhead_, passEnd);
        if (!IsAlive()) return;
        if (loopType == LoopType::Restart || loopIndex < pass_) {
            Rewind();
            playhead_ = 0.0;
        } else {
            playhead_ = passEnd;
            // Even passes run forward again, so their callbacks must be able to fire.
            if (loopIndex % 2 == 0)
                for (auto& e : entries_) e.fired = false;
        }
        pass_ = loopIndex;
    }
    RenderChildren(playhead_, target);
    playhead_ = target;
}

// A matching child counts as one and is not searched further; others are searched for nested
// matches. Killed entries stay in the list and are skipped by the IsAlive checks.
int SequenceCore::KillNested(const Object* target, bool complete) {
    int count = 0;
    for (auto& e : entries_) {
        if (!e.tween || !e.tween->IsAlive()) continue;
        if (e.tween->TargetIs(target)) {
            e.tween->Kill(complete);
            ++count;
        } else {
            count += e.tween->KillNested(target, complete);
        }
    }
    return count;
}

bool SequenceCore::HasNestedTarget(const Object* target) const {
    for (const auto& e : entries_)
        if (e.tween && e.tween->IsAlive() && (e.tween->TargetIs(target) || e.tween->HasNestedTarget(target)))
            return true;
    return false;
}

}  // namespace engine
