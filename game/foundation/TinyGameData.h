#pragma once
#include <cstdint>

#include "game/foundation/SaveRecord.h"

// Progress in one tiny game.
struct TinyGameData {
    int32_t level = 1;  // raised by one on each win
    int32_t highScore = 0;
    int32_t passCount = 0;  // wins
    int32_t playCount = 0;  // finished plays
    bool teach = false;

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("level", self.level);
        field("highScore", self.highScore);
        field("passCount", self.passCount);
        field("playCount", self.playCount);
        field("teach", self.teach);
    }
};
