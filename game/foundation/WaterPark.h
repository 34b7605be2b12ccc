#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/foundation/SaveRecord.h"

// Water park progress.
struct WaterPark {
    int32_t currentLevel = 0;
    std::array<int32_t, 3> propsUnlockLevel{6, 9, 11};  // level at which each prop unlocks
    std::array<int32_t, 3> propsUnlockHint{0, 0, 0};    // 1 once its unlock animation was shown
    std::array<int32_t, 3> firstEnterLevel{1, 1, 1};
    std::vector<int32_t> propsNum{3, 3, 3};  // props held
    bool firstEnterWP = true;                // until the first tiny game is opened

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("currentLevel", self.currentLevel);
        field("propsUnlockLevel", self.propsUnlockLevel);
        field("propsUnlockHint", self.propsUnlockHint);
        field("firstEnterLevel", self.firstEnterLevel);
        field("propsNum", self.propsNum);
        field("firstEnterWP", self.firstEnterWP);
    }
};
