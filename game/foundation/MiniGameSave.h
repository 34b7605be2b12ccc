#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/SaveRecord.h"

// One care activity: 0 medical, 1 insects, 2 teeth, 3 bath.
struct MiniGameSave {
    int32_t miniGameId = 0;
    // When the activity may be played again, "yyyy-MM-dd HH:mm:ss"; unset or empty when never done.
    std::optional<std::string> lastPlayDt;

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("miniGameId", self.miniGameId);
        field("lastPlayDt", self.lastPlayDt);
    }
};
