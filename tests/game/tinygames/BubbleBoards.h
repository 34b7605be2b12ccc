#pragma once
// Small bubble boards drawn as rows of tokens, for the board tests and the level bot:
//   R B G Y P O colour (suffix i ice, c cloud), S I V K stone / iron / void / sticky, * = @ bomb /
//   horizontal bomb / colour bomb, F fish, . empty. Odd rows are one slot shorter.
#include <sstream>
#include <string>
#include <vector>

#include "game/tinygames/bubble/GameLogic.h"

namespace bubbletest {

using namespace OrbVolley;

inline TileInfo Token(const std::string& t) {
    TileInfo tile;
    auto colour = std::string("RBGYPO").find(t[0]);
    const ColorBubbleType colours[] = {ColorBubbleType::Red,    ColorBubbleType::Blue,
                                       ColorBubbleType::Green,  ColorBubbleType::Yellow,
                                       ColorBubbleType::Purple, ColorBubbleType::Orange};
    if (colour != std::string::npos) {
        tile.kind = TileInfo::Variant::BubbleTileInfo;
        tile.type = static_cast<int>(colours[colour]);
        if (t.size() > 1) tile.cover = t[1] == 'i' ? CoverType::Ice : CoverType::Cloud;
    } else if (auto b = std::string("SIVK").find(t[0]); b != std::string::npos) {
        tile.kind = TileInfo::Variant::BlockerTileInfo;
        tile.type = static_cast<int>(b);
    } else if (auto o = std::string("*=@").find(t[0]); o != std::string::npos) {
        tile.kind = TileInfo::Variant::BoosterTileInfo;
        tile.type = static_cast<int>(o);
    } else if (t == "F") {
        tile.kind = TileInfo::Variant::CollectableTileInfo;
    }
    return tile;
}

inline LevelInfo Board(const std::vector<std::string>& rows, std::vector<LevelGoal> goals = {}) {
    LevelInfo info;
    info.Number = 1;
    info.NumBubbles = 30;
    info.Star1Score = 10;
    info.Star2Score = 20;
    info.Star3Score = 30;
    info.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Blue, ColorBubbleType::Green};
    for (const std::string& line : rows) {
        std::istringstream in(line);
        LevelRow row;
        for (std::string t; in >> t;) row.Tiles.push_back(Token(t));
        info.Tiles.push_back(row);
    }
    info.Rows = static_cast<int>(rows.size());
    info.Columns = static_cast<int>(info.Tiles[0].Tiles.size());
    info.Goals = std::move(goals);
    if (info.Goals.empty()) info.Goals.push_back({LevelGoal::Variant::CollectBubblesGoal, 0, 0, 999});
    return info;
}

inline GameLogic Logic(const LevelInfo& info) {
    GameLogic logic;
    logic.Build(info, {}, LayoutInfo{});
    logic.StartGame();
    return logic;
}

}  // namespace bubbletest
