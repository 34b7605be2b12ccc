#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;

// A timed sequence written as a C++20 coroutine:
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherRoutine();   // runs it to its end first
//   }
//   StartRoutine(Blink());
//
// The frame loop resumes routines after Update (EndOfFrame ones after rendering). A routine owned
// by a component stops for good when the component is destroyed or its object deactivated.
class Routine {
public:
    enum class Wait { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;  // game or real time at which a seconds-wait is over
        int64_t frame = 0;   // frame on which a next-frame wait was made
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine inside another runs the inner one to its end first.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool realTime = false;  // true: unscaled time, runs while the game is slowed or stopped
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds WaitRealSeconds(float seconds) { return WaitSeconds{seconds, true}; }

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies a started routine, for stopping it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs every started routine. Components start routines through Component::StartRoutine.
class RoutineScheduler {
public:
    // `owner` may be null for a free-standing routine that lives until it ends or is stopped.
    static RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    // Called by the frame loop.
    static void Tick(bool endOfFrame);
    static void Clear();
};

}  // namespace engine
