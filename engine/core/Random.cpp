#include "Random.h"

namespace engine {
namespace {
bool g_seeded = false;
std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    Source().seed(seed);
    g_seeded = true;
}

bool Random::IsSeeded() { return g_seeded; }
std::mt19937& Random::Engine() { return Source(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Source());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a grid that contains both ends, so the upper bound can come out.
    constexpr uint32_t steps = 1u << 16;  // fine enough for play, and the top is reachable
    std::uniform_int_distribution<uint32_t> d(0, steps);
    float t = static_cast<float>(d(Source())) / static_cast<float>(steps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }
uint32_t Random::NextUInt() { return static_cast<uint32_t>(Source()()); }

}  // namespace engine
