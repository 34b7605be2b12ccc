/*
 * Reads the flag and both weights of a row, and instantiates the table template here.
 */
#include "NavgateWeightExcelData.h"

#include "ExcelRowsReader.h"

void NavgateWeightExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("HasEager", HasEager);
    reader.Required("NavWeight", NavWeight);
    reader.Required("IdleWeight", IdleWeight);
}

template class ExcelDataBase<NavgateWeightExcelItem>;
