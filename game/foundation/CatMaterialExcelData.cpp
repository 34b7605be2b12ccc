/*
 * Reads the material names and the collar flag of one cat and instantiates the table. The row Id,
 * the cat id, is not among the columns read here.
 */
#include "CatMaterialExcelData.h"

#include "ExcelRowsReader.h"

void CatMaterialExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("eyelashes", eyelashes);
    reader.Required("eye_left", eye_left);
    reader.Required("eye_right", eye_right);
    reader.Required("vibriss", vibriss);
    reader.Required("body", body);
    reader.Required("tongue", tongue);
    reader.Required("body_Standard", body_Standard);
    reader.Required("HasCollar", HasCollar);
}

template class ExcelDataBase<CatMaterialExcelItem>;
