#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "ExcelDataBase.h"

// Decorations with skin variants; Id is the decoration id.
struct DecorateItemInfoExcelItem : ExcelItemBase {
    std::string DecorateName{};  // display name; stem of the label icons "<name>_通常" and "<name>_选中"
    int ItemId{0};               // id of the decorated item
    std::vector<std::string> ItemIconNameArr{};  // one icon per variant
    std::vector<int> ItemUnlockTypeArr{};        // per variant: 0 free, else locked and how it unlocks
    std::vector<int> CostCoinArr{};              // per variant: price
    float LabelZAngle{0};                        // rotation of the label
    glm::vec3 LabelOffset{0.0f};                 // offset of the label from the decorated object

    void ReadColumns(JsonFieldReader& reader);
};

class DecorateItemInfoExcelData : public ExcelDataBase<DecorateItemInfoExcelItem> {
public:
    static constexpr const char* AssetName = "DecorateItemInfoExcelData";
};

extern template class ExcelDataBase<DecorateItemInfoExcelItem>;
