#pragma once
#include <cstdint>

#include "game/foundation/SaveRecord.h"

// One interactable item in the house.
struct ItemSave {
    int32_t itemId = 0;    // row Id of InteractableItemExcelData
    int32_t itemType = 0;  // never assigned
    bool unpack = false;   // its gift box has been opened

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("itemId", self.itemId);
        field("itemType", self.itemType);
        field("unpack", self.unpack);
    }
};
