#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

// One floor of the jump-up tower: a row of the level list "UpJump" ({"Data": [rows]}).
struct UpJumpModel {
    static constexpr const char* AssetName = "UpJump";
    static constexpr int kEndlessLevel = 7;  // this level and any above repeat their rows for ever

    int lv = 0;                // the game level the row belongs to
    int floor = 0;             // the floor number (for the author; the game counts floors itself)
    std::vector<int> boxList;  // one box code per slot, left to right
    int boxType = 0;           // 1: the row sits half a box further left
    int goldRote = 0;          // percent chance of a coin on a solid, cracking or broken box
    int boxPos = 0;            // 1-based slot of the box carrying the level's win gift; 0 none
    int revive = 1;            // 1-based slot of the box a revived pet is put back on

    // Every row of the document, each checked (file, row and field named on a fault): the fields and
    // their ranges, gift and revive slots inside the row, floors of a level alternating
    // between layout 1 (even floors from 0) and another layout, and levels 1 to 7 each present.
    static std::vector<UpJumpModel> Read(const nlohmann::json& doc, const std::string& file,
                                         DataProblems& problems);
    // The shipped list, checked; faults are added to `problems`.
    static std::vector<UpJumpModel> Load(DataProblems& problems);
    // The rows of `level` in file order. A level past the authored ones plays the last authored level
    // (one below the first, the first); nothing only for an empty list.
    static std::vector<UpJumpModel> RowsOf(const std::vector<UpJumpModel>& rows, int level,
                                           int* played = nullptr);
};

// The reading of the shared level-list reader: a row that lacks a field or holds a wrong type throws.
void from_json(const nlohmann::json& j, UpJumpModel& row);
