/*
 * Reads which clip a cat plays with an item and instantiates the table. EndFrame, which the header
 * marks as not read, is Optional.
 */
#include "ClipCorrespondenceExcelData.h"

#include "ExcelRowsReader.h"

void ClipCorrespondenceExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("InteractItemId", InteractItemId);
    reader.Required("ClipId", ClipId);
    reader.Required("StartFrame", StartFrame);
    reader.Optional("EndFrame", EndFrame);
}

template class ExcelDataBase<ClipCorrespondenceExcelItem>;
