/*
 * Lists the columns a decoration row is read from and instantiates the table template for that
 * row, the one definition behind the header's extern declaration.
 */
#include "DecorateItemInfoExcelData.h"

#include "ExcelRowsReader.h"

void DecorateItemInfoExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("DecorateName", DecorateName);
    reader.Required("ItemId", ItemId);
    reader.Required("ItemIconNameArr", ItemIconNameArr);
    reader.Required("ItemUnlockTypeArr", ItemUnlockTypeArr);
    reader.Required("CostCoinArr", CostCoinArr);
    reader.Required("LabelZAngle", LabelZAngle);
    reader.Required("LabelOffset", LabelOffset);
}

template class ExcelDataBase<DecorateItemInfoExcelItem>;
