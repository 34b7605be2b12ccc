/*
 * Draws random numbers, starts and cancels delayed calls, and formats or adds whole numbers.
 * Number draws share the engine's process-wide random source, while each shuffle gets its own
 * generator. Delayed calls are passed on to the Timer singleton under their owner, and cancelling
 * does nothing when no timer exists.
 */
#include "ExtendTools.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "Timer.h"
#include "engine/core/Random.h"

int ExtendTools::RandomInt(int start, int end) {
    if (end == start) return start;
    if (end > start) return engine::Random::Range(start, end);
    // Reversed bounds keep `end` excluded and `start` included: RandomInt(5, 2) gives 3, 4 or 5.
    // `end` is below `start` here, so `end + 1` cannot overflow.
    return std::uniform_int_distribution<int>(end + 1, start)(engine::Random::Engine());
}

float ExtendTools::RandomFloat(float start, float end) {
    if (end < start) std::swap(start, end);
    return engine::Random::Range(start, end);
}

std::mt19937 ExtendTools::NewShuffleGenerator() {
    // In a seeded run the shuffle seed is itself a draw, so the same sequence of draws repeats the
    // same orders.
    if (engine::Random::IsSeeded()) return std::mt19937(engine::Random::NextUInt());
    // The clock alone would repeat the same order for two shuffles within one tick.
    static uint32_t calls = 0;
    auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32), ++calls};
    return std::mt19937(seed);
}

std::string ExtendTools::SetTimeOut(engine::Component* owner, const TimerAction& callback, float time) {
    return Timer::getInstance()->Add(callback, time, owner);
}

void ExtendTools::UnsetTimeOut(engine::Component* owner, const TimerAction& action) {
    if (Timer::HasInstance()) Timer::getInstance()->Remove(action, owner);
}

void ExtendTools::UnsetTimeOut(engine::Component* owner, const std::string& actionName) {
    if (Timer::HasInstance()) Timer::getInstance()->Remove(actionName, owner);
}

void ExtendTools::UnsetTimeOutAll(engine::Component* owner) {
    if (Timer::HasInstance()) Timer::getInstance()->RemoveAll(owner);
}

std::string ExtendTools::ToTimeString(int num, bool showHour, bool showDouble) {
    num = std::max(0, num);
    // 3725 splits into 1, 2 and 5: "1:2:5", or "01:02:05" with two-digit fields.
    int h = num / 3600, m = (num % 3600) / 60, s = num % 60;
    const char* field = showDouble ? "%02d" : "%d";
    auto text = [field](int v) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, field, v);
        return std::string(buffer);
    };
    std::string out;
    if (showHour) out = text(h) + ":";
    return out + text(m) + ":" + text(s);
}

int32_t ExtendTools::SaturatingAdd(int32_t a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // b is first held to a range where the sum cannot overflow int64.
    int64_t sum = int64_t{a} + std::clamp(b, 2 * lo, 2 * hi);
    // The sum is within int32 before the cast, so nothing is cut off: 2147483647 + 1 stays
    // 2147483647.
    return static_cast<int32_t>(std::clamp(sum, lo, hi));
}
