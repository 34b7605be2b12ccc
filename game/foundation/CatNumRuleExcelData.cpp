/*
 * Reads the rows of number rules kept per cat count, and picks the row that applies to a given
 * count. A count without its own row borrows the nearest one.
 */
#include "CatNumRuleExcelData.h"

#include <cstdlib>
#include <string>

#include "ExcelRowsReader.h"
#include "engine/core/Log.h"

void CatNumRuleExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("HatchTime", HatchTime);
    reader.Required("PerMinChangeValue", PerMinChangeValue);
    // Optional, like the two Refuse columns below; the other columns are asked for as required.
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

// Instantiates the base table's members for this row type here, so other source files can link to
// them.
template class ExcelDataBase<CatNumRuleExcelItem>;

// Returns nullptr only when the table has no rows, so callers must check for it.
const CatNumRuleExcelItem* CatNumRuleExcelData::RowFor(int catNum) const {
    if (const CatNumRuleExcelItem* exact = GetExcelItem(catNum)) return exact;
    const CatNumRuleExcelItem* nearest = nullptr;
    for (const CatNumRuleExcelItem& row : items) {
        if (!nearest) {
            nearest = &row;
            continue;
        }
        long gap = std::labs(static_cast<long>(row.Id) - catNum);
        long best = std::labs(static_cast<long>(nearest->Id) - catNum);
        // On equal gaps the smaller Id wins, whatever the row order: with rows 5 and 3, count 4
        // gives row 3.
        if (gap < best || (gap == best && row.Id < nearest->Id)) nearest = &row;
    }
    // insert().second is true only for a count not yet in the set, so repeated lookups don't
    // repeat the warning.
    if (nearest && reportedCounts_.insert(catNum).second)
        engine::Log::Warning("CatNumRuleExcelData has no row for catNum " + std::to_string(catNum) +
                             "; using the row of catNum " + std::to_string(nearest->Id));
    return nearest;
}
