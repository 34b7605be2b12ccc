/*
 * Reads the three required columns of a row and holds the explicit instantiation of the table
 * template that the header declares extern.
 */
#include "WP_CatInfoExcelData.h"

#include "ExcelRowsReader.h"

void WP_CatInfoExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("UseCatId", UseCatId);
    reader.Required("HatId", HatId);
    reader.Required("GlassId", GlassId);
}

template class ExcelDataBase<WP_CatInfoExcelItem>;
