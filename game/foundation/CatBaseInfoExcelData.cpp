/*
 * Reads one cat row from its JSON object. The two columns read with Optional are the ones the
 * header marks as not read.
 */
#include "CatBaseInfoExcelData.h"

#include "ExcelRowsReader.h"

void CatBaseInfoExcelItem::ReadColumns(JsonFieldReader& reader) {
    reader.Required("Cost", Cost);
    reader.Required("CatIcon", CatIcon);
    reader.Required("CatHeadIcon", CatHeadIcon);
    reader.Required("CatNestIcon", CatNestIcon);
    reader.Optional("CatSkipIcon", CatSkipIcon);
    reader.Optional("CatNestSkipIcon", CatNestSkipIcon);
    reader.Required("NestTex", NestTex);
    reader.Required("MaxEagerValues", MaxEagerValues);
    reader.Required("InitialEagerValues", InitialEagerValues);
    reader.Required("InSale", InSale);
    reader.Required("EagerPlayToyInterval", EagerPlayToyInterval);
    reader.Required("EagerPlayToyProbability", EagerPlayToyProbability);
}

// The one explicit instantiation matching the header's extern template declaration, which keeps
// including files from instantiating the table themselves.
template class ExcelDataBase<CatBaseInfoExcelItem>;
