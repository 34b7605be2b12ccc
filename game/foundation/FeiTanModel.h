#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

// One level of the bounce game (a row of the level list "FeiTan"). Each gate is an upper obstacle
// reaching `hinder[i][0]` × 2 down from the top edge, a lower one reaching `hinder[i][1]` × 2 up from
// the bottom edge, and, when `hinder[i][2]` is not 0, a third obstacle in the middle of the gap.
struct FeiTanModel {
    static constexpr const char* AssetName = "FeiTan";
    static constexpr int kHalfHeight = 375;  // the band the gates stand in: -375 .. 375

    int level = 0;                           // not read by the game
    std::vector<std::array<int, 3>> hinder;  // per gate: [upper depth, lower height, middle obstacle]
    std::vector<int> distance;               // per gate: half the gap to the next gate
    float rewardCommon = 0.0f;               // chance of a coin in a gate
    int isWuxian = -1;                       // -1 finite (a gift after the last gate), 1 endless
    int rewardItemId = -1;                   // home item given on a win; -1 = 15 coins

    bool endless() const { return isWuxian == 1; }
    int gateCount() const { return static_cast<int>(hinder.size()); }

    // The rows of a document {"Data": [rows]}, every fault recorded with the file, row and field. A
    // faulty row is left out unless `keepFaultyRows`. False when the document has no row list at all.
    static bool ReadLevels(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                           std::vector<FeiTanModel>& out, bool keepFaultyRows = false);
    // The shipped list; faults are logged (each naming its row and field) and the faulty rows left out.
    static std::vector<FeiTanModel> Load();
    // The row a stored level plays: level L plays row L - 1, a level past the rows the last row, one
    // below 1 the first. -1 for an empty list.
    static int RowOfLevel(int level, int rowCount);
};
