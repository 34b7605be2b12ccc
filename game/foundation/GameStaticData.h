#pragma once
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

// Bounds of a dragged cat.
struct DragLimit {
    glm::vec2 xLimit{0.0f, 0.0f};   // x = minimum, y = maximum world x
    glm::vec2 yOffset{0.0f, 0.0f};  // not read
    glm::vec2 zLimit{0.0f, 0.0f};   // x = minimum, y = maximum world z
};

// One step of the "watch a video to hatch sooner" offer, in minutes (not read by the game).
struct WatchAdReduceHatchTime {
    float minRemain = 0.0f;
    float maxRemain = 0.0f;
    float perReduceTime = 0.0f;
};

// The home world's tuning record, "ExcelAsset/GameStaticData.json": a JSON object of the fields below.
// Fields with a default here may be left out; the others are required.
class GameStaticData {
public:
    static constexpr const char* AssetName = "GameStaticData";

    float modelScaleCoefficient = 3.0f;  // scale of cat models and of items cats use
    DragLimit dragLimit;
    std::vector<int> catCarryAnimationId;  // clip ids of the being-carried animation, one drawn per drag
    std::vector<WatchAdReduceHatchTime> reduceHatchTimes;
    float catEagerCheckInterval = 0.0f;      // seconds between two advances of the need levels
    std::vector<int> eagerTriggerThreshold;  // per need: level at which the need shows
    glm::ivec2 clearEagerCoinLimit{0, 0};    // coins for satisfying the need shown
    glm::ivec2 noClearEagerCoinLimit{0, 0};  // coins for using an item without that need
    float catRunSpeed = 3.0f;
    float catWalkSpeed = 0.6f;
    float catInteractColdTime = 30.0f;  // seconds before a cat may greet again
    float catInteractDistance = 2.0f;   // greatest distance for two cats to greet
    float catInteractAngles = 10.0f;    // tolerance in degrees for two cats to face each other

    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          GameStaticData& out, bool keepFaultyRows = false);
};
