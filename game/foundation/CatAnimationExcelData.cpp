/*
 * Reads the clip table's own column, ClipName, and instantiates the table.
 */
#include "CatAnimationExcelData.h"

#include "ExcelRowsReader.h"

void CatAnimationExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("ClipName", ClipName);
}

template class ExcelDataBase<CatAnimationExcelItem>;
