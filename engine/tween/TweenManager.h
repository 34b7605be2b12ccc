#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TweenCore.h"

namespace engine {

// Runs every free-standing tween once per frame, in the Update phase of the frame loop (after the
// components' Update), on scaled or unscaled frame time as each tween asks. The frame-loop hook is
// installed with the first tween. Tweens created during the update start on the next frame.
class TweenManager {
public:
    static void Add(const std::shared_ptr<TweenCore>& tween);
    // One frame of every tween (the hook calls this).
    static void Update();

    // Return how many tweens were killed; tweens inside sequences count too.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    // A live tween works on `target` (paused ones included; also inside sequences).
    static bool IsTweening(const Object* target);
    // Live free-standing tweens (a sequence counts once).
    static int ActiveCount();
    // Drops every tween without callbacks; for tear-down and tests.
    static void Clear();

private:
    template <class Call>
    static int ForEachLive(Call call);
};

}  // namespace engine
