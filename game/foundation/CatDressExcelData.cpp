/*
 * Reads one dress row and instantiates the table. DressType and DressUnlockType stay plain ints
 * here; DataValidator checks their ranges.
 */
#include "CatDressExcelData.h"

#include "ExcelRowsReader.h"

void CatDressExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("DressName", DressName);
    reader.Required("DressType", DressType);
    reader.Required("DressUnlockType", DressUnlockType);
    reader.Required("CostCoin", CostCoin);
    reader.Required("DressSprite", DressSprite);
}

template class ExcelDataBase<CatDressExcelItem>;
