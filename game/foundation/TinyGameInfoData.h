#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

// One game of the arcade hub.
struct TinyGameInfo {
    std::string gameName;
    std::string gameIcon;      // the drawn interface picture of the cell
    int unlockCatId = 0;       // owning this cat unlocks the game
    int sceneBuildIndex = -1;  // the scene to load; -1 none
    bool hasGift = false;      // the cell shows a gift badge
    int gameIndex = -1;        // the game's record in PlayerData.tinyGameDatas; -1 none
};

// The hub's games in carousel order ("ExcelAsset/TinyGameInfoData").
struct TinyGameInfoData {
    static constexpr const char* AssetName = "TinyGameInfoData";
    std::vector<TinyGameInfo> list;

    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          TinyGameInfoData& out, bool keepFaultyRows);
};
