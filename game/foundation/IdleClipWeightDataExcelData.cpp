/*
 * Reads the weight and range columns of an idle clip row, all of them required.
 */
#include "IdleClipWeightDataExcelData.h"

#include "ExcelRowsReader.h"

void IdleClipWeightDataExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("NoEager", NoEager);
    reader.Required("Drink", Drink);
    reader.Required("Eat", Eat);
    reader.Required("Toilet", Toilet);
    reader.Required("Sleep", Sleep);
    reader.Required("PlayToy", PlayToy);
    reader.Required("Bathe", Bathe);
    reader.Required("Num", Num);
    reader.Required("Time", Time);
}

// Emits the table code here, where ExcelRowsReader.h supplies the body of ReadAsset.
template class ExcelDataBase<IdleClipWeightDataExcelItem>;
