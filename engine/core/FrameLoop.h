#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The one frame loop. Per frame: input, fixed steps, Update (components, then update hooks such as
// tweens), routines, LateUpdate, render, end-of-frame routines, then destruction of what was
// destroyed and scene loading progress. Modules plug in through hooks.
class FrameLoop {
public:
    enum class Phase { Input, FixedStep, Update, LateUpdate, Render, EndOfFrame };
    using Hook = std::function<void()>;

    // Returns an id for RemoveHook. Hooks of one phase run in the order added.
    static int AddHook(Phase phase, Hook hook);
    static void RemoveHook(int id);

    // One frame of `unscaledSeconds`.
    static void Step(float unscaledSeconds);
    // Runs Step(1/60) `frames` times.
    static void RunFrames(int frames, float frameSeconds = 1.0f / 60.0f);

    // At most this many fixed steps run in one frame (8 unless set; 0: no limit). A window's long stall
    // drops the steps past the limit; a headless run of long frames sets no limit, so every fixed step of
    // game time runs.
    static void SetMaxFixedStepsPerFrame(int steps);

    // Injected wall clocks advance with unscaled game time (the headless default).
    static void SetWallClockFollowsGameTime(bool follows);

    // Application state.
    static void RequestQuit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    // Tells every component the application went to the background (true) or came back.
    static void SetPaused(bool paused);
    // Orderly quit: OnApplicationQuit on every live component.
    static void NotifyQuit();

    // Destroys every scene and routine and resets time; hooks stay installed (modules add theirs once).
    // For tear-down and tests.
    static void Reset();

    // Internal: the component lists the loop walks.
    static void Register(Component* c);
    static void NoteComponentGone();
    static void NoteEnabled(Component* c);
    static void ProcessDestroyQueue();
    // Drops destroyed components from the lists at once, not at the end of the next frame: the memory
    // of a component made with make_shared stays taken while a list still points at it.
    static void ForgetGoneComponents();
    static void QueueDestroy(class Object* o, float delaySeconds);

private:
    enum class Pass { FixedUpdate, Update, LateUpdate };
    static void RunPass(Pass pass);
    static void StartWhatIsReady();
    static inline bool quitRequested_ = false;
};

}  // namespace engine
