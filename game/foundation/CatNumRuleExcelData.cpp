/*
 * Reads the rules that apply at one number of owned cats and instantiates the table. The three
 * columns read with Optional are those the header marks as not read. Ranges such as SleepTime, and
 * the length of PerMinChangeValue, are checked in DataValidator.
 */
#include "CatNumRuleExcelData.h"

#include "ExcelRowsReader.h"

void CatNumRuleExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("HatchTime", HatchTime);
    reader.Required("PerMinChangeValue", PerMinChangeValue);
    reader.Optional("PerBoutChangeValue", PerBoutChangeValue);
    reader.Required("PerFeedAdd", PerFeedAdd);
    reader.Required("PerDrinkAdd", PerDrinkAdd);
    reader.Optional("RefusePee", RefusePee);
    reader.Optional("RefuseSleep", RefuseSleep);
    reader.Required("PlayToyCD", PlayToyCD);
    reader.Required("SleepTime", SleepTime);
    reader.Required("MaxTrashCount", MaxTrashCount);
    reader.Required("OnLineTrashGenInterval", OnLineTrashGenInterval);
    reader.Required("OfflineTrashGenIntervale", OfflineTrashGenIntervale);
    reader.Required("EagerCD", EagerCD);
}

template class ExcelDataBase<CatNumRuleExcelItem>;
