#pragma once
#include <string>

#include "game/foundation/DataProblem.h"

namespace OrbVolley {

// The bubble game's settings record, the asset "OrbVolley/GameConfiguration".
struct GameConfiguration {
    static constexpr const char* AssetName = "OrbVolley/GameConfiguration";
    int DefaultBubbleScore = 10;
    int MaxLives = 5;
    int TimeToNextLife = 1200;  // seconds
    int LivesRefillCost = 100;
    int SuperAimBoosterAmount = 3;
    int RainbowBubbleBoosterAmount = 2;
    int HorizontalBombBoosterAmount = 2;
    int CircleBombBoosterAmount = 2;
    int NumExtraBubbles = 5;

    // The shipped record (defaults, logged, when it is missing or broken).
    static const GameConfiguration& Get();
    // The amount one video gives of hand booster `type` (0..3).
    int BoosterAmount(int type) const;
    static void Validate(DataProblems& problems);
};

}  // namespace OrbVolley
