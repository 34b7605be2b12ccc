/*
 * Looks up rows and builds weight lists from the home scene's tables. Each function gets its table
 * from a caching accessor and answers with nullptr, nothing or an empty list when the table cannot
 * be loaded. Single rows are handed out as pointers into the cached table, while weight lists are
 * built anew on each call.
 */
#include "GameDataManager.h"

const CatMaterialExcelItem* GameDataManager::GetCatMatDataItemById(int Id) {
    const auto* table = CatMatData();
    return table ? table->GetExcelItem(Id) : nullptr;
}

const ClipCorrespondenceExcelItem* GameDataManager::GetClipCorrespondencelItemById(int Id) {
    const auto* table = ClipCorrespondenceData();
    return table ? table->GetExcelItem(Id) : nullptr;
}

const ClipCorrespondenceExcelItem* GameDataManager::GetClipCorrespondencelItemByInteractItemId(int Id) {
    const auto* table = ClipCorrespondenceData();
    if (!table) return nullptr;
    // Searches row by row because `Id` is not the row's own key here. The row is bound by
    // reference, so the returned address points into the table and not at a loop copy.
    for (const auto& row : table->items)
        if (row.InteractItemId == Id) return &row;
    return nullptr;
}

std::optional<int> GameDataManager::GetClipId(const std::string& clipName) {
    const auto* table = CatAniData();
    if (!table) return std::nullopt;
    // The name must match exactly, including case; of several equal names the first row wins.
    for (const auto& row : table->items)
        if (row.ClipName == clipName) return row.Id;
    return std::nullopt;
}

const CatNumRuleExcelItem* GameDataManager::GetEagerRule(int catNum) {
    const auto* table = CatNumRuleExcelData();
    return table ? table->RowFor(catNum) : nullptr;
}

std::vector<IdleClipWeightRandom> GameDataManager::GetIdleWeightList(CatEagerState state) {
    std::vector<IdleClipWeightRandom> list;
    const auto* table = IdleClipWeightData();
    if (!table) return list;
    list.reserve(table->items.size());
    for (const auto& row : table->items) {
        IdleClipWeightRandom entry;
        entry.clipId = row.Id;
        entry.numVec = row.Num;
        entry.timeVec = row.Time;
        // The weight is fixed for `state` at this moment, so a change of state needs a new list.
        // Rows of weight 0 stay in the list.
        entry.Weight = WeightForState(row, state);
        list.push_back(entry);
    }
    return list;
}

std::vector<ClickClipWeightRandom> GameDataManager::GetClickWeightList(CatEagerState state) {
    std::vector<ClickClipWeightRandom> list;
    const auto* table = ClickClipWeightDataExcelData();
    if (!table) return list;
    list.reserve(table->items.size());
    for (const auto& row : table->items) {
        ClickClipWeightRandom entry;
        entry.clipId = row.Id;
        entry.Weight = WeightForState(row, state);
        list.push_back(entry);
    }
    return list;
}

std::vector<BaseWeightRandom> GameDataManager::GetNavWeight(bool noEager) {
    const auto* table = NavgateWeightExcelData();
    if (!table) return {};
    for (const auto& row : table->items) {
        // The first matching row ends the search, so further rows with the same flag have no
        // effect.
        if (row.HasEager != noEager) continue;
        return {BaseWeightRandom(true, row.NavWeight), BaseWeightRandom(false, row.IdleWeight)};
    }
    return {};
}
