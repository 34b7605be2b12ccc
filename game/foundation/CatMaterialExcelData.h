#pragma once
#include <string>

#include "ExcelDataBase.h"

// Looks of each cat; Id is the cat id. Material names are under "CatMat/".
struct CatMaterialExcelItem : ExcelItemBase {
    std::string eyelashes{};
    std::string eye_left{};
    std::string eye_right{};
    std::string vibriss{};  // whiskers
    std::string body{};
    std::string tongue{};
    std::string body_Standard{};  // body material of the standard look
    bool HasCollar{false};        // the cat model shows its collar

    void ReadColumns(JsonFieldReader& reader);
};

class CatMaterialExcelData : public ExcelDataBase<CatMaterialExcelItem> {
public:
    static constexpr const char* AssetName = "CatMaterialExcelData";
};

extern template class ExcelDataBase<CatMaterialExcelItem>;
