#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one process-wide pseudo-random source. Unseeded runs draw their seed from the system's random
// device; `--seed N` makes every draw of the run repeatable.
class Random {
public:
    static void Seed(uint32_t seed);
    static bool IsSeeded();
    static std::mt19937& Engine();

    // Uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    static uint32_t NextUInt();
};

}  // namespace engine
