#pragma once
#include <cstdint>

#include "game/foundation/SaveRecord.h"

// One dress item of CatDressExcelData.
struct DressSave {
    int32_t dressId = 0;
    bool unlock = false;  // the player owns it

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("dressId", self.dressId);
        field("unlock", self.unlock);
    }
};
