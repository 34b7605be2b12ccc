/*
 * Reads the columns of an item row, all required, so leaving out GiftScale is a problem despite
 * its default of 1.
 */
#include "InteractableItemExcelData.h"

#include "ExcelRowsReader.h"

void InteractableItemExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("ItemName", ItemName);
    reader.Required("ItemPos", ItemPos);
    reader.Required("ItemOffset", ItemOffset);
    reader.Required("ItemAngle", ItemAngle);
    reader.Required("InteractType", InteractType);
    reader.Required("ObstacleCenter", ObstacleCenter);
    reader.Required("ObstacleSize", ObstacleSize);
    reader.Required("GiftBoxName", GiftBoxName);
    reader.Required("GiftBoxType", GiftBoxType);
    reader.Required("GiftBoxTextureName", GiftBoxTextureName);
    reader.Required("GiftScale", GiftScale);
}

// Matches the extern declaration in the header, so other sources link to this instantiation.
template class ExcelDataBase<InteractableItemExcelItem>;
