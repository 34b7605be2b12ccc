#pragma once
#include <cstdint>

namespace engine {

// Frame time of the running game. The frame loop sets it; everybody reads it.
class Time {
public:
    static float deltaTime() { return deltaTime_; }           // scaled, 0 while paused
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }  // 0 while paused
    static double time() { return time_; }                    // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return frameCount_; }
    // Seconds of frames since start, running on while the game is paused or slowed.
    static double realtimeSinceStartup() { return realtime_; }
    // The application is in the background: frame time stands still.
    static bool paused() { return paused_; }

    static void Reset();

private:
    friend class FrameLoop;
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline bool paused_ = false;
};

inline void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = realtime_ = 0;
    frameCount_ = 0;
    paused_ = false;
}

}  // namespace engine
