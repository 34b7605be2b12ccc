#pragma once
#include <string>

#include "ExcelDataBase.h"

// Dress items; Id is the dress id.
struct CatDressExcelItem : ExcelItemBase {
    std::string DressName{};    // display name; also the accessory model's name on the cat
    int DressType{0};           // DressType: 0 Hat, 1 Glasses, 2 Backpack
    int DressUnlockType{0};     // DressUnlockType: 0 Free, 1 Coin, 2 AD, 3 DailyReward
    int CostCoin{0};            // price when DressUnlockType is Coin
    std::string DressSprite{};  // icon sprite ("DressSprite/")

    void ReadColumns(JsonFieldReader& reader);
};

class CatDressExcelData : public ExcelDataBase<CatDressExcelItem> {
public:
    static constexpr const char* AssetName = "CatDressExcelData";
};

extern template class ExcelDataBase<CatDressExcelItem>;
