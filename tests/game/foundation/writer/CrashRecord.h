/*
 * Fills a player record from one round number and later tells whether a record read back is whole.
 * The fill stores the round in `coin` and in many other parts, and the check takes `coin` as the
 * truth and compares those parts with it. A record mixed from two saves then shows up as a
 * disagreement. The two functions must be changed together, since sizes and formulas appear in
 * both.
 */
#pragma once
#include <string>

#include "game/foundation/PlayerData.h"

// A full record (6 cats, up to 40 items, dress, decoration, care, daily and tiny game entries) in
// which every part carries `round`.
inline void FillCrashRecord(PlayerData& data, int round) {
    data.coin = round;
    for (int id = 1; id <= 6; ++id) {
        CatSave& cat = data.catData[id];
        cat.Id = id;
        cat.unlock = true;
        cat.sleepTime = round;
        cat.EagerValues = std::vector<int32_t>{round, round, round, round, round};
        cat.startSleepDt = "2024-03-07 18:05:09";
        cat.lastEagerDt = "2024-03-07 18:05";
    }
    // The number of items changes with the round: 40 for round 39, then 1 for round 40. Without
    // clearing, entries of the longer round would stay and the size check would fail. The other
    // maps reuse the same keys each round and are simply overwritten.
    data.itemData.clear();
    for (int id = 1; id <= round % 40 + 1; ++id) data.itemData[id] = ItemSave{round, 0, id % 2 == 0};
    for (int id = 1; id <= 30; ++id) data.dressData[id] = DressSave{id, (round + id) % 3 == 0};
    for (int id = 1; id <= 12; ++id)
        data.decorateData[id] =
            DecorateSave{id, round % 4, std::vector<bool>{false, round % 2 == 0, true, true}};
    for (int id = 0; id < 4; ++id) data.miniGameData[id] = MiniGameSave{id, "2024-03-07 18:20:09"};
    data.dailyData.assign(7, DailyRewardSave{false, true, std::string("2024-03-07")});
    // Only existing entries are set, so the four that the check expects must already be in `data`.
    for (TinyGameData& game : data.tinyGameDatas) game.highScore = round;
    data.waterPark.currentLevel = round;
}

// Empty when `data` is a whole record as FillCrashRecord makes it; else what disagrees.
inline std::string CrashRecordProblem(const PlayerData& data) {
    const int round = data.coin;
    if (data.catData.size() != 6) return "cats: " + std::to_string(data.catData.size());
    // EagerValues may be absent, so its presence and then its size are tested before back() is
    // read.
    for (const auto& [id, cat] : data.catData)
        if (cat.sleepTime != round || !cat.EagerValues || cat.EagerValues->size() != 5 ||
            cat.EagerValues->back() != round)
            return "cat " + std::to_string(id) + " is from another round";
    // For round 85 this expects 85 % 40 + 1 = 6 items.
    if (data.itemData.size() != static_cast<size_t>(round % 40 + 1))
        return "items: " + std::to_string(data.itemData.size());
    for (const auto& [id, item] : data.itemData)
        if (item.itemId != round) return "item " + std::to_string(id) + " is from another round";
    if (data.dressData.size() != 30 || data.decorateData.size() != 12 || data.miniGameData.size() != 4 ||
        data.dailyData.size() != 7 || data.tinyGameDatas.size() != 4)
        return "an entry list has the wrong length";
    for (const TinyGameData& game : data.tinyGameDatas)
        if (game.highScore != round) return "a tiny game is from another round";
    if (data.waterPark.currentLevel != round) return "the water park is from another round";
    return "";
}
