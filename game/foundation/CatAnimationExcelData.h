#pragma once
#include <string>

#include "ExcelDataBase.h"

// The cat's animation clips; Id is the clip id used everywhere else.
struct CatAnimationExcelItem : ExcelItemBase {
    std::string ClipName{};  // clip resource name ("Clips/")

    void ReadColumns(JsonFieldReader& reader);
};

class CatAnimationExcelData : public ExcelDataBase<CatAnimationExcelItem> {
public:
    static constexpr const char* AssetName = "CatAnimationExcelData";
};

extern template class ExcelDataBase<CatAnimationExcelItem>;
