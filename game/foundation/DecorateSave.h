#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/foundation/SaveRecord.h"

// One decorated object of DecorateItemInfoExcelData.
struct DecorateSave {
    int32_t decorateId = 0;
    int32_t decorateIndex = 0;  // skin variant applied now
    // One element per skin variant, true while that variant is still locked. Unset until made from
    // the table row.
    std::optional<std::vector<bool>> lockState;

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("decorateId", self.decorateId);
        field("decorateIndex", self.decorateIndex);
        field("lockState", self.lockState);
    }
};
