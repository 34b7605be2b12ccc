/*
 * Reads a clip's tap weight for each need state and instantiates the table. Columns are matched by
 * name, so their order here is free.
 */
#include "ClickClipWeightDataExcelData.h"

#include "ExcelRowsReader.h"

void ClickClipWeightDataExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("NoEager", NoEager);
    reader.Required("Drink", Drink);
    reader.Required("Eat", Eat);
    reader.Required("Toilet", Toilet);
    reader.Required("Sleep", Sleep);
    reader.Required("PlayToy", PlayToy);
    reader.Required("Bathe", Bathe);
}

template class ExcelDataBase<ClickClipWeightDataExcelItem>;
