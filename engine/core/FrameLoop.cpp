#include "FrameLoop.h"

#include <algorithm>
#include <map>

#include "Component.h"
#include "Routine.h"
#include "SceneManager.h"
#include "Time.h"
#include "WallClock.h"

namespace engine {
namespace {
struct HookEntry {
    int id;
    FrameLoop::Phase phase;
    FrameLoop::Hook hook;
};
struct PendingDestroy {
    std::weak_ptr<Object> object;
    double at;  // game time
};
constexpr int kDefaultMaxFixedSteps = 8;
using ComponentList = std::vector<std::weak_ptr<Component>>;
struct LoopState {
    std::vector<HookEntry> hooks;
    int nextHookId = 1;
    // Every component, in the order they were made. Components switched on and waiting for Start;
    // once started, a component joins the three update lists and leaves each when it turns out not to
    // override that callback. Components that never come on cost the frame nothing.
    ComponentList components;
    ComponentList unstarted;
    ComponentList fixedUpdaters;
    ComponentList updaters;
    ComponentList lateUpdaters;
    bool someComponentGone = false;
    std::vector<PendingDestroy> destroyQueue;
    double fixedAccumulator = 0;
    int maxFixedSteps = kDefaultMaxFixedSteps;
    bool wallClockFollows = true;
};
LoopState& Loop() {
    static LoopState state;
    return state;
}

void RunHooks(FrameLoop::Phase phase) {
    auto& hooks = Loop().hooks;
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto hook = hooks[i].hook;  // a hook may remove itself
            hook();
        }
}

template <class Call>
void ForEachLive(Call call) {
    auto& list = Loop().components;
    size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        auto c = list[i].lock();
        if (c && c->isActiveAndEnabled()) call(*c);
    }
}

bool Gone(const std::weak_ptr<Component>& w) {
    auto c = w.lock();
    return !c || c->IsDestroyed();
}

}  // namespace

int FrameLoop::AddHook(Phase phase, Hook hook) {
    int id = Loop().nextHookId++;
    Loop().hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    auto& hooks = Loop().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](auto& h) { return h.id == id; }),
                hooks.end());
}

void FrameLoop::Register(Component* c) {
    Loop().components.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void FrameLoop::NoteEnabled(Component* c) {
    if (c->started_ || c->queuedToStart_) return;
    c->queuedToStart_ = true;
    Loop().unstarted.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void FrameLoop::NoteComponentGone() {
    Loop().someComponentGone = true;
}

// One pass: the callback on every started, live and enabled component of the pass's list. Components
// whose flag for the callback turned off (they do not override it) leave the list.
void FrameLoop::RunPass(Pass pass) {
    auto& s = Loop();
    struct Callback {
        ComponentList& list;
        bool Component::*wants;
        void (Component::*call)();
    };
    Callback cb = pass == Pass::FixedUpdate
                      ? Callback{s.fixedUpdaters, &Component::wantsFixedUpdate_, &Component::FixedUpdate}
                  : pass == Pass::Update
                      ? Callback{s.updaters, &Component::wantsUpdate_, &Component::Update}
                      : Callback{s.lateUpdaters, &Component::wantsLateUpdate_, &Component::LateUpdate};
    auto& list = cb.list;
    size_t count = list.size();  // what registers during the pass waits for the next frame
    bool drop = false;
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        auto c = list[i].lock();
        if (c && c.get()->*cb.wants && c->started_ && c->isActiveAndEnabled()) (c.get()->*cb.call)();
        drop |= !c || !(c.get()->*cb.wants);
    }
    if (drop)
        std::erase_if(list, [wants = cb.wants](auto& w) {
            auto c = w.lock();
            return !c || !(c.get()->*wants);
        });
}

// Start, once, on each component switched on since the last frame and still on; it then joins the
// update lists. One switched off again before its Start leaves the queue until it comes back on.
void FrameLoop::StartWhatIsReady() {
    auto& s = Loop();
    if (s.unstarted.empty()) return;
    ComponentList waiting;
    waiting.swap(s.unstarted);  // components switched on by a Start queue up for the next frame
    for (auto& w : waiting) {
        auto c = w.lock();
        if (!c || c->started_) continue;
        c->queuedToStart_ = false;
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        for (ComponentList* list : {&s.fixedUpdaters, &s.updaters, &s.lateUpdaters}) list->push_back(w);
        c->Start();
    }
}

void FrameLoop::QueueDestroy(Object* o, float delaySeconds) {
    if (delaySeconds <= 0) o->destroyed_ = true;  // handles see it gone at once
    Loop().destroyQueue.push_back({o->weak_from_this(), Time::time() + std::max(0.0f, delaySeconds)});
}

void FrameLoop::ProcessDestroyQueue() {
    auto& queue = Loop().destroyQueue;
    std::vector<std::shared_ptr<Object>> due;
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->at <= Time::time()) {
            if (auto o = it->object.lock()) due.push_back(o);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& o : due) {
        o->destroyed_ = false;  // let DoDestroy run its full course
        o->DoDestroy();
    }
    ForgetGoneComponents();
}

void FrameLoop::ForgetGoneComponents() {
    auto& s = Loop();
    if (!s.someComponentGone) return;
    s.someComponentGone = false;
    for (ComponentList* list : {&s.components, &s.unstarted, &s.fixedUpdaters, &s.updaters, &s.lateUpdaters})
        std::erase_if(*list, Gone);
}

void FrameLoop::Step(float unscaledSeconds) {
    auto& s = Loop();
    bool paused = Time::paused_;
    Time::unscaledDeltaTime_ = paused ? 0.0f : unscaledSeconds;
    Time::deltaTime_ = Time::unscaledDeltaTime_ * Time::timeScale_;
    Time::unscaledTime_ += Time::unscaledDeltaTime_;
    Time::realtime_ += unscaledSeconds;
    Time::time_ += Time::deltaTime_;
    if (s.wallClockFollows) WallClock::Advance(Time::unscaledDeltaTime_);

    RunHooks(Phase::Input);

    // Fixed steps; in a window at most a few per frame, so a long frame cannot snowball.
    s.fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    bool limited = s.maxFixedSteps > 0;
    while (s.fixedAccumulator >= Time::fixedDeltaTime_ && (!limited || steps < s.maxFixedSteps)) {
        s.fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
        float frameDelta = Time::deltaTime_;
        Time::deltaTime_ = Time::fixedDeltaTime_;
        RunPass(Pass::FixedUpdate);
        RunHooks(Phase::FixedStep);
        Time::deltaTime_ = frameDelta;
    }
    if (limited && steps == s.maxFixedSteps) s.fixedAccumulator = 0;

    StartWhatIsReady();
    RunPass(Pass::Update);
    RunHooks(Phase::Update);
    RoutineScheduler::Tick(false);
    RunPass(Pass::LateUpdate);
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Render);
    RoutineScheduler::Tick(true);
    RunHooks(Phase::EndOfFrame);
    ProcessDestroyQueue();
    SceneManager::UpdateAsyncOperations();
    ++Time::frameCount_;
}

void FrameLoop::RunFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

void FrameLoop::SetMaxFixedStepsPerFrame(int steps) {
    Loop().maxFixedSteps = std::max(0, steps);
}

void FrameLoop::SetWallClockFollowsGameTime(bool follows) {
    Loop().wallClockFollows = follows;
}

void FrameLoop::SetPaused(bool paused) {
    if (Time::paused_ == paused) return;
    Time::paused_ = paused;
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void FrameLoop::NotifyQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void FrameLoop::Reset() {
    RoutineScheduler::Clear();
    SceneManager::Reset();
    auto& s = Loop();
    s.destroyQueue.clear();
    for (ComponentList* list : {&s.components, &s.unstarted, &s.fixedUpdaters, &s.updaters, &s.lateUpdaters})
        list->clear();
    s.someComponentGone = false;
    s.fixedAccumulator = 0;
    s.maxFixedSteps = kDefaultMaxFixedSteps;
    s.wallClockFollows = true;
    quitRequested_ = false;
    Time::Reset();
}

}  // namespace engine
