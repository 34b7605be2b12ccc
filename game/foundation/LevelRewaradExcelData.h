#pragma once

#include "ExcelDataBase.h"

// One row per water park level; Id = 1-based number of the level just won.
struct LevelRewaradExcelItem : ExcelItemBase {
    int RewardType{0};   // 0 coins, 1 item
    int RewardParam{0};  // number of coins, or the item id

    void ReadColumns(JsonFieldReader& reader);
};

class LevelRewaradExcelData : public ExcelDataBase<LevelRewaradExcelItem> {
public:
    static constexpr const char* AssetName = "LevelRewaradExcelData";
};

extern template class ExcelDataBase<LevelRewaradExcelItem>;
