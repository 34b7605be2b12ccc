#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "TimerAction.h"

namespace engine {
class Component;
}

// General helper functions of the game.
class ExtendTools {
public:
    // --- Random draws (one process-wide source) ---
    // start ≤ value < end; start when end equals start (with end < start: end < value ≤ start).
    static int RandomInt(int start, int end);
    static int RandomInt(const glm::ivec2& rangeVec) { return RandomInt(rangeVec.x, rangeVec.y); }
    // start ≤ value ≤ end, both ends included.
    static float RandomFloat(float start, float end);
    static float RandomFloat(const glm::vec2& rangeVec) { return RandomFloat(rangeVec.x, rangeVec.y); }
    static float RandomFloat() { return RandomFloat(0.0f, 1.0f); }
    // +1 or −1 at equal odds.
    static int RandowSymbol() { return RandomFloat(0.0f, 2.0f) >= 1.0f ? 1 : -1; }
    // A new list of the same elements in random order, every order equally likely.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);

    // --- Delayed calls (Timer) ---
    // `callback` after `time` seconds of frame time, unless `owner` is gone or disabled by then.
    // Returns the callback's method name.
    static std::string SetTimeOut(engine::Component* owner, const TimerAction& callback, float time);
    static void UnsetTimeOut(engine::Component* owner, const TimerAction& action);
    static void UnsetTimeOut(engine::Component* owner, const std::string& actionName);
    static void UnsetTimeOutAll(engine::Component* owner);

    // Whole seconds as "h:m:s" (showHour) or "m:s" (hours left out, not added to the minutes);
    // fields two digits wide when showDouble. Negative counts show as 0.
    static std::string ToTimeString(int num, bool showHour, bool showDouble);

    // a + b held to the int32 range: counters and balances saturate instead of wrapping.
    static int32_t SaturatingAdd(int32_t a, int64_t b);

private:
    // A fresh generator per shuffle: clock-seeded, or drawn from the seeded process source.
    static std::mt19937 NewShuffleGenerator();
};

template <class T>
std::vector<T> ExtendTools::RandomSortList(const std::vector<T>& list) {
    std::mt19937 generator = NewShuffleGenerator();
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& element : list) {
        std::uniform_int_distribution<size_t> position(0, result.size());
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(position(generator)), element);
    }
    return result;
}
