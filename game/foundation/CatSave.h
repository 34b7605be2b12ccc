#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/SaveRecord.h"

// Saved state of one cat.
struct CatSave {
    int32_t Id = 0;            // row Id of CatBaseInfoExcelData
    int32_t growState = 0;     // CatGrowState: 0 kitten, 1 teen
    bool unlock = false;       // the player owns the cat
    int32_t sleepItemId = 0;   // bed the cat last fell asleep on
    std::string startSleepDt;  // "yyyy-MM-dd HH:mm:ss"
    int32_t sleepTime = 0;     // seconds
    bool Sleeping = false;
    std::string startHatchDt;  // "yyyy-MM-dd HH:mm:ss"
    bool Hatching = false;
    int32_t HatchTime = 0;  // seconds; 0 until the nest is first shown
    // Need levels: element k is CatEagerState k+1 (drink, eat, toilet, sleep, bathe). Unset until the
    // record is made from its table row.
    std::optional<std::vector<int32_t>> EagerValues;
    std::string lastEagerDt;  // "yyyy-MM-dd HH:mm"; seconds are dropped when written and read
    int32_t hatId = -1;       // dress ids worn, -1 for none
    int32_t glassesId = -1;
    int32_t backpackId = -1;

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("Id", self.Id);
        field("growState", self.growState);
        field("unlock", self.unlock);
        field("sleepItemId", self.sleepItemId);
        field("startSleepDt", self.startSleepDt);
        field("sleepTime", self.sleepTime);
        field("Sleeping", self.Sleeping);
        field("startHatchDt", self.startHatchDt);
        field("Hatching", self.Hatching);
        field("HatchTime", self.HatchTime);
        field("EagerValues", self.EagerValues);
        field("lastEagerDt", self.lastEagerDt, minutesOnly);
        field("hatId", self.hatId);
        field("glassesId", self.glassesId);
        field("backpackId", self.backpackId);
    }
};
