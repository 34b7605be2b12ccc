#pragma once
// A record of six grown cats and every item of the table, unpacked: the lived-in house the house
// benchmarks measure. Written to the default preference store.
#include <cstdint>
#include <vector>

#include "engine/core/WallClock.h"
#include "game/foundation/PlayerDataManager.h"

inline void WriteLivedInHouse() {
    engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-05-01 09:00:00"));
    PlayerDataManager::Reset();
    PlayerData& pd = PlayerDataManager::playerData();
    for (int id = 1; id <= 6; ++id) {
        CatSave& c = pd.catData[id];
        c.Id = id;
        c.unlock = true;
        c.lastEagerDt = "2024-05-01 09:00";
        c.EagerValues = std::vector<int32_t>{600, 600, 300, 300, 300};
    }
    pd.catNum = 6;
    pd.firshDrink = false;
    for (int id :
         {201, 202, 203, 210, 214, 215, 216, 217, 220, 221, 230, 231, 232, 233, 234, 235, 241, 250, 251, 252})
        pd.itemData[id] = ItemSave{id, 0, true};
    PlayerDataManager::Save();
}
