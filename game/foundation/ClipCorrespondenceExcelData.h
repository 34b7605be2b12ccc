#pragma once

#include "ExcelDataBase.h"

// How a cat uses an interactable item.
struct ClipCorrespondenceExcelItem : ExcelItemBase {
    int InteractItemId{0};  // item id (row of InteractableItemExcelData)
    int ClipId{0};          // cat clip played while using the item
    float StartFrame{0};    // frame the clip starts from; also the item's rest pose
    float EndFrame{0};      // not read

    void ReadColumns(JsonFieldReader& reader);
};

class ClipCorrespondenceExcelData : public ExcelDataBase<ClipCorrespondenceExcelItem> {
public:
    static constexpr const char* AssetName = "ClipCorrespondenceExcelData";
};

extern template class ExcelDataBase<ClipCorrespondenceExcelItem>;
