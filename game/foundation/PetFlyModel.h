#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

// One level of the fly game: its platforms left to right (a platform code and a height each), whether
// it is won on its last platform or repeats without end, the chance of a coin on a platform and the gift
// of a win. The level list is the text resource "PetFly": {"Data": [rows]}, the row of game level L at
// index L - 1.
struct PetFlyModel {
    static constexpr const char* ResourceName = "PetFly";
    static constexpr int kFinite = -1;
    static constexpr int kEndless = 1;
    static constexpr int kCoinsInsteadOfItem = -1;

    int level = 0;                // not read by the game
    std::vector<int> jellyList;   // platform codes, one per platform
    std::vector<float> poxXList;  // not read by the game (platforms stand a fixed step apart)
    std::vector<float> poxYList;  // the local height of each platform
    int isWuxian = kFinite;       // -1 finite (won on the last platform), 1 endless (the set repeats)
    float coinGailv = 0.0f;       // chance 0..1 of a coin on a platform (never the first or last)
    int rewardItemId = kCoinsInsteadOfItem;  // home item given on a win; -1 = 15 coins instead

    bool endless() const { return isWuxian == kEndless; }

    // Reads every row of a "PetFly" document, recording each fault with the file, the row and the field:
    // missing or mistyped fields, unknown fields, an empty platform list, heights that do not pair with
    // the platforms, an unknown platform code, isWuxian other than -1 or 1, coinGailv outside 0..1, a
    // finite level of fewer than two platforms. Rows with faults are left out.
    static std::vector<PetFlyModel> Read(const nlohmann::json& doc, const std::string& file,
                                         DataProblems& problems);
    // The shipped list; its faults are logged and the faulty rows left out. Empty when it is missing.
    static std::vector<PetFlyModel> Load(DataProblems* problems = nullptr);
    // The row a stored level plays: level L is row L - 1, and a level past the list (or below 1) plays
    // its last (first) row. Nothing for an empty list.
    static const PetFlyModel* RowFor(const std::vector<PetFlyModel>& rows, int gameLevel);
};
