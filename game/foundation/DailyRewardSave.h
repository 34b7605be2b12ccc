#pragma once
#include <optional>
#include <string>

#include "game/foundation/SaveRecord.h"

// One day of the seven-day daily reward cycle.
struct DailyRewardSave {
    bool clicked = false;                     // the reward has been taken
    bool canClick = false;                    // the day has been made available
    std::optional<std::string> canClickDate;  // short date text of the day it became available

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("clicked", self.clicked);
        field("canClick", self.canClick);
        field("canClickDate", self.canClickDate);
    }
};
