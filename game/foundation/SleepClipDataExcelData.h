#pragma once
#include <vector>

#include "ExcelDataBase.h"

// Sleep clip groups (no behaviour reads them).
struct SleepClipDataExcelItem : ExcelItemBase {
    std::vector<int> Clips{};  // clip ids

    void ReadColumns(JsonFieldReader& reader);
};

class SleepClipDataExcelData : public ExcelDataBase<SleepClipDataExcelItem> {
public:
    static constexpr const char* AssetName = "SleepClipDataExcelData";
};

extern template class ExcelDataBase<SleepClipDataExcelItem>;
