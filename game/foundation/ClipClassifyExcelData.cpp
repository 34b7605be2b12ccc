/*
 * Reads one clip group, its clip ids and description, and instantiates the table.
 */
#include "ClipClassifyExcelData.h"

#include "ExcelRowsReader.h"

void ClipClassifyExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("Clips", Clips);
    reader.Required("Desc", Desc);
}

template class ExcelDataBase<ClipClassifyExcelItem>;
