/*
 * Keeps the list of free-standing tweens and moves them on once a frame through an Update hook.
 * New tweens wait in a second list and join at the start of the next update. The control calls by
 * target or id walk a copy of both lists and return how many tweens they affected. A killed tween
 * stays listed until the next update sweeps it out, so liveness is checked at each use.
 */
#include "TweenManager.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct TweenState {
    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> added;  // join `running` at the next update
    bool hookInstalled = false;
};
TweenState& Running() {
    static TweenState state;
    return state;
}
}  // namespace

// Calls `call` on each free-standing live tween and sums the results. Liveness is tested just
// before each call, so a tween killed by an earlier callback is skipped.
template <class Call>
int TweenManager::ForEachLive(Call call) {
    // Callbacks may add tweens while we walk: take copies of the lists first.
    std::vector<std::shared_ptr<TweenCore>> all = Running().running;
    all.insert(all.end(), Running().added.begin(), Running().added.end());
    int count = 0;
    for (auto& t : all)
        if (t->IsAlive() && !t->IsNested()) count += call(*t);
    return count;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    auto& s = Running();
    // The hook goes in with the first tween and stays; the flag prevents a second one, which would
    // advance tweens twice a frame.
    if (!s.hookInstalled) {
        s.hookInstalled = true;
        FrameLoop::AddHook(FrameLoop::Phase::Update, &TweenManager::Update);
    }
    s.added.push_back(tween);
}

void TweenManager::Update() {
    auto& s = Running();
    // Tweens added by a callback during the loop below land in `added`, so they first advance in
    // the next update.
    s.running.insert(s.running.end(), s.added.begin(), s.added.end());
    s.added.clear();
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    size_t count = s.running.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> t = s.running[i];  // stays alive through its callbacks
        if (t->IsAlive() && !t->IsNested()) t->Advance(t->ignoreTimeScale ? unscaled : scaled);
    }
    // Nested tweens leave the list too, because their sequence owns and plays them from then on.
    s.running.erase(std::remove_if(s.running.begin(), s.running.end(),
                                   [](const auto& t) { return !t->IsAlive() || t->IsNested(); }),
                    s.running.end());
}

// A match on a tween's own target kills the whole tween, sequences included. Otherwise the call
// reaches inside, and the count covers what KillNested reports.
int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetIs(target)) {
            t.Kill(complete);
            return 1;
        }
        return t.KillNested(target, complete);
    });
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return ForEachLive([&](TweenCore& t) {
        if (t.id != id) return 0;
        t.Kill(complete);
        return 1;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](TweenCore& t) {
        t.Kill(complete);
        return 1;
    });
}

// Matches only a free-standing tween's own target; unlike Kill, this does not reach into
// sequences, and neither do Pause and Play.
int TweenManager::Complete(const Object* target) {
    return ForEachLive([&](TweenCore& t) {
        if (!t.TargetIs(target)) return 0;
        t.Complete();
        return 1;
    });
}

int TweenManager::Pause(const Object* target) {
    return ForEachLive([&](TweenCore& t) {
        if (!t.TargetIs(target)) return 0;
        t.Pause();
        return 1;
    });
}

int TweenManager::Play(const Object* target) {
    return ForEachLive([&](TweenCore& t) {
        if (!t.TargetIs(target)) return 0;
        t.Play();
        return 1;
    });
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    return ForEachLive(
               [&](TweenCore& t) { return t.TargetIs(target) || t.HasNestedTarget(target) ? 1 : 0; }) > 0;
}

// Drops everything without running callbacks, unlike KillAll. Marking each tween dead first
// matters because handles may still share it and would otherwise report it as active.
void TweenManager::Clear() {
    auto& s = Running();
    for (auto& t : s.running) t->KillQuietly();
    for (auto& t : s.added) t->KillQuietly();
    s.running.clear();
    s.added.clear();
}

// Includes paused tweens and those still waiting to join; a sequence counts as one.
int TweenManager::ActiveCount() {
    return ForEachLive([](TweenCore&) { return 1; });
}

}  // namespace engine
