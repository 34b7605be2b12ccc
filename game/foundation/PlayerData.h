#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/CatSave.h"
#include "game/foundation/DailyRewardSave.h"
#include "game/foundation/DecorateSave.h"
#include "game/foundation/DressSave.h"
#include "game/foundation/ItemSave.h"
#include "game/foundation/MiniGameSave.h"
#include "game/foundation/PlayerDataBase.h"
#include "game/foundation/TinyGameData.h"
#include "game/foundation/WaterPark.h"

// All of the player's progress: one record, owned by PlayerDataManager, changed in place by everyone
// and written whole by PlayerDataManager::Save(). Hold references into it; never copy parts of it to
// change them.
struct PlayerData : PlayerDataBase<PlayerData> {
    std::string date;         // short date text of the day of the latest start
    std::string offlineDate;  // last orderly quit, "yyyy-MM-dd HH:mm:ss"
    int32_t gameDay = 0;      // distinct calendar days with a start
    int32_t openCount = 0;    // loads of the record
    bool sound = true;
    bool music = true;
    bool vibrate = true;
    bool showPlayGame = false;
    bool showBuyCat = false;
    bool firshDrink = true;
    std::optional<std::string> dateShowDailyPanel;  // short date text of the last automatic daily panel
    int32_t mustTriggerJumpCabinet = 3;
    int32_t coin = 0;
    int32_t catNum = 0;
    std::map<int32_t, CatSave> catData;            // by cat Id
    std::map<int32_t, ItemSave> itemData;          // by item id
    std::map<int32_t, DressSave> dressData;        // by dress id
    std::map<int32_t, DecorateSave> decorateData;  // by decoration id
    std::map<int32_t, MiniGameSave> miniGameData;  // care activities 0 to 3
    std::vector<DailyRewardSave> dailyData;        // day 1 to day 7
    WaterPark waterPark;
    std::vector<TinyGameData> tinyGameDatas = std::vector<TinyGameData>(4);  // by tiny game id

    template <class Self, class Field>
    static void Fields(Self& self, Field&& field) {
        field("date", self.date);
        field("offlineDate", self.offlineDate);
        field("gameDay", self.gameDay);
        field("openCount", self.openCount);
        field("sound", self.sound);
        field("music", self.music);
        field("vibrate", self.vibrate);
        field("showPlayGame", self.showPlayGame);
        field("showBuyCat", self.showBuyCat);
        field("firshDrink", self.firshDrink);
        field("dateShowDailyPanel", self.dateShowDailyPanel);
        field("mustTriggerJumpCabinet", self.mustTriggerJumpCabinet);
        field("coin", self.coin);
        field("catNum", self.catNum);
        field("catData", self.catData);
        field("itemData", self.itemData);
        field("dressData", self.dressData);
        field("decorateData", self.decorateData);
        field("miniGameData", self.miniGameData);
        field("dailyData", self.dailyData);
        field("waterPark", self.waterPark);
        field("tinyGameDatas", self.tinyGameDatas);
    }
};
