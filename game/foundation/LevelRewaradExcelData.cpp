/*
 * Reads the two reward columns of a row and instantiates the table template here.
 */
#include "LevelRewaradExcelData.h"

#include "ExcelRowsReader.h"

void LevelRewaradExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("RewardType", RewardType);
    reader.Required("RewardParam", RewardParam);
}

template class ExcelDataBase<LevelRewaradExcelItem>;
