#pragma once
#include <array>

#include "BubbleTypes.h"

namespace OrbVolley {

// The score and what a play has gathered, for the goals.
struct GameState {
    int Score = 0;
    std::array<int, kNumColors> ExplodedBubbles{};
    std::array<int, 1> CollectedCollectables{};
    int CollectedLeaves = 0;

    void OnBubblesCollected(ColorBubbleType type, int amount) {
        ExplodedBubbles[static_cast<int>(type)] += amount;
    }
    void OnCollectablesCollected(CollectableBubbleType type, int amount) {
        CollectedCollectables[static_cast<int>(type)] += amount;
    }
    void OnLeavesCollected(int amount) { CollectedLeaves += amount; }
    void Reset() { *this = GameState{}; }
};

}  // namespace OrbVolley
