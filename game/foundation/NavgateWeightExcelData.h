#pragma once

#include "ExcelDataBase.h"

// The choice between walking and idling.
struct NavgateWeightExcelItem : ExcelItemBase {
    bool HasEager{false};  // selects the row (see GameDataManager::GetNavWeight)
    int NavWeight{0};      // weight of walking somewhere
    int IdleWeight{0};     // weight of staying and idling

    void ReadColumns(JsonFieldReader& reader);
};

class NavgateWeightExcelData : public ExcelDataBase<NavgateWeightExcelItem> {
public:
    static constexpr const char* AssetName = "NavgateWeightExcelData";
};

extern template class ExcelDataBase<NavgateWeightExcelItem>;
