#pragma once
#include <glm/vec2.hpp>

#include "ExcelDataBase.h"

// Idle clips and their weight per need state; Id is a clip id.
struct IdleClipWeightDataExcelItem : ExcelItemBase {
    int NoEager{0};
    int Drink{0};
    int Eat{0};
    int Toilet{0};
    int Sleep{0};
    int PlayToy{0};
    int Bathe{0};
    glm::ivec2 Num{0, 0};  // repeat count range; x + y = 0 means plain idling for a time from Time
    glm::vec2 Time{0, 0};  // seconds of plain idling, used only when Num is 0, 0

    void ReadColumns(JsonFieldReader& reader);
};

class IdleClipWeightDataExcelData : public ExcelDataBase<IdleClipWeightDataExcelItem> {
public:
    static constexpr const char* AssetName = "IdleClipWeightDataExcelData";
};

extern template class ExcelDataBase<IdleClipWeightDataExcelItem>;
