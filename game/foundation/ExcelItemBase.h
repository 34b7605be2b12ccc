#pragma once

class JsonFieldReader;

// Base of every table row: Id, the row key, unique within its table.
struct ExcelItemBase {
    int Id = 0;
};
