#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BubbleTypes.h"
#include "game/foundation/DataProblem.h"

namespace OrbVolley {

// One authored slot of a level. `kind` None is an empty slot.
struct TileInfo {
    enum class Variant {
        None,
        BubbleTileInfo,
        RandomBubbleTileInfo,
        BlockerTileInfo,
        BoosterTileInfo,
        CollectableTileInfo
    };
    Variant kind = Variant::None;
    int type = 0;  // the colour, random slot, blocker, booster or collectable type of the variant
    CoverType cover = CoverType::None;
    bool empty() const { return kind == Variant::None; }
};

struct LevelRow {
    std::vector<TileInfo> Tiles;
};

struct GameState;

struct LevelGoal {
    enum class Variant {
        CollectBubblesGoal,
        CollectRandomBubblesGoal,
        CollectCollectablesGoal,
        CollectLeavesGoal
    };
    Variant kind = Variant::CollectBubblesGoal;
    int Type = 0;          // colour, random slot or collectable type
    int ConcreteType = 0;  // a random goal: the colour its slot received this play
    int Amount = 0;

    bool IsComplete(const GameState& state) const;
    // How far the goal has come, capped at Amount.
    int Progress(const GameState& state) const;
    std::string Text() const;
    // The colour the goal counts, or -1 when it counts no colour.
    int CountedColor() const;
};

struct LevelInfo {
    int Number = 0;
    int Rows = 0, Columns = 0;
    int NumBubbles = 0;
    int Star1Score = 0, Star2Score = 0, Star3Score = 0;
    std::string BackgroundSprite;
    std::vector<LevelRow> Tiles;
    std::vector<ColorBubbleType> AvailableColors;
    std::vector<LevelGoal> Goals;
    bool IsSuperAimAvailable = false, IsRainbowBombAvailable = false, IsHorizontalBombAvailable = false,
         IsCircleBombAvailable = false;

    bool HasLeavesGoal() const;
    // 0..3 for a score.
    int StarsFor(int score) const;
};

// The resource path of level n: "Levels/<n>".
std::string LevelPath(int number);

// Reads a level document. Every fault is added to `problems` (file = `file`) and the level is then
// refused: a grid that is not Rows x Columns (odd rows one shorter; a tile authored in an odd row's
// missing last column), unknown names, no colours, goals the level cannot reach, star scores out of
// order.
std::optional<LevelInfo> ParseLevel(const nlohmann::json& doc, const std::string& file,
                                    DataProblems& problems);
// Loads "Levels/<n>" through the resource loader; nothing (logged) when it is missing or broken.
std::shared_ptr<const LevelInfo> LoadLevel(int number);
bool LevelExists(int number);
// How many levels ship: 1, 2, ... up to the first number without a document.
int CountLevels();
// Checks every shipped level and the settings record (for validate-data).
DataProblems ValidateLevels();

}  // namespace OrbVolley
