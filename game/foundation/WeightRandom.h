#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "RandomObject.h"

// Weighted random picks over the weight tables (walk or idle, which idle clip, which tap reaction).
class WeightRandom {
public:
    // Picks `count` entries. When count ≤ 0 or count ≥ the number of entries, the list comes back as
    // it is. Otherwise every entry of positive weight scores its weight + 1 + a uniform draw in
    // [0, S), S being the sum of (weight + 1) over those entries, and the `count` best scores win,
    // best first (ties in random order). Fewer come back when fewer entries have a positive weight.
    // T is an entry type or a (smart) pointer to one.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>& list, int count);
    // An absent list yields nothing.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>* list, int count) {
        return list ? GetRandomList(*list, count) : std::vector<T>{};
    }

    // Four bytes of the system's cryptographic random source, read as a little-endian int32; in a
    // seeded run (--seed) four bytes of the process random source instead, so the run repeats.
    static int32_t GetRandomSeed();

private:
    static int32_t WeightOf(const RandomObject& entry) { return entry.Weight; }
    static int32_t WeightOf(const RandomObject* entry) { return entry ? entry->Weight : 0; }
    template <class U>
    static int32_t WeightOf(const std::shared_ptr<U>& entry) {
        return entry ? entry->Weight : 0;
    }
};

template <class T>
std::vector<T> WeightRandom::GetRandomList(const std::vector<T>& list, int count) {
    if (count <= 0 || static_cast<size_t>(count) >= list.size()) return list;

    std::vector<size_t> candidates;
    int64_t total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        int32_t weight = WeightOf(list[i]);
        if (weight > 0) {
            candidates.push_back(i);
            total += static_cast<int64_t>(weight) + 1;
        }
    }
    if (candidates.empty()) return {};

    std::mt19937 generator(static_cast<uint32_t>(GetRandomSeed()));
    std::uniform_int_distribution<int64_t> bonus(0, total - 1);
    struct Scored {
        int64_t score;
        uint32_t tieBreak;
        size_t index;
    };
    std::vector<Scored> scored;
    scored.reserve(candidates.size());
    for (size_t index : candidates)
        scored.push_back({static_cast<int64_t>(WeightOf(list[index])) + bonus(generator) + 1, 0, index});
    for (auto& s : scored) s.tieBreak = generator();
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.tieBreak > b.tieBreak;
    });

    std::vector<T> picked;
    size_t n = std::min(static_cast<size_t>(count), scored.size());
    picked.reserve(n);
    for (size_t i = 0; i < n; ++i) picked.push_back(list[scored[i].index]);
    return picked;
}
