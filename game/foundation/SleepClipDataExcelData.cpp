/*
 * Reads the Clips column and instantiates this table's base class here.
 */
#include "SleepClipDataExcelData.h"

#include "ExcelRowsReader.h"

void SleepClipDataExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("Clips", Clips);
}

template class ExcelDataBase<SleepClipDataExcelItem>;
