#pragma once

#include "ExcelDataBase.h"

// Water park pets.
struct WP_CatInfoExcelItem : ExcelItemBase {
    int UseCatId{0};  // cat id whose looks the pet uses
    int HatId{-1};    // dress id of the hat worn, -1 none
    int GlassId{-1};  // dress id of the glasses worn, -1 none

    void ReadColumns(JsonFieldReader& reader);
};

class WP_CatInfoExcelData : public ExcelDataBase<WP_CatInfoExcelItem> {
public:
    static constexpr const char* AssetName = "WP_CatInfoExcelData";
};

extern template class ExcelDataBase<WP_CatInfoExcelItem>;
