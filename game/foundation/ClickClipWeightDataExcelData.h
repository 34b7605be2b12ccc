#pragma once

#include "ExcelDataBase.h"

// Reactions to a tap and their weight per need state; Id is a clip id.
struct ClickClipWeightDataExcelItem : ExcelItemBase {
    int NoEager{0};
    int Drink{0};
    int Eat{0};
    int Toilet{0};
    int Sleep{0};
    int PlayToy{0};
    int Bathe{0};

    void ReadColumns(JsonFieldReader& reader);
};

class ClickClipWeightDataExcelData : public ExcelDataBase<ClickClipWeightDataExcelItem> {
public:
    static constexpr const char* AssetName = "ClickClipWeightDataExcelData";
};

extern template class ExcelDataBase<ClickClipWeightDataExcelItem>;
