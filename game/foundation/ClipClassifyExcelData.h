/*
 * Declares the table of clip groups, whose rows list clip ids. DataValidator loads it to check
 * that each listed clip exists in the clip table.
 */
#pragma once
#include <string>
#include <vector>

#include "ExcelDataBase.h"

// Clip groups (no behaviour reads them).
struct ClipClassifyExcelItem : ExcelItemBase {
    std::vector<int> Clips{};  // clip ids
    std::string Desc{};

    void ReadColumns(JsonFieldReader& reader);
};

class ClipClassifyExcelData : public ExcelDataBase<ClipClassifyExcelItem> {
public:
    static constexpr const char* AssetName = "ClipClassifyExcelData";
};

extern template class ExcelDataBase<ClipClassifyExcelItem>;
