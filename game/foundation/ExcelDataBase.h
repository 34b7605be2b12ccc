#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"
#include "ExcelItemBase.h"

// A configuration table: its rows in authored order. Shipped as "ExcelAsset/<TableClassName>.json",
// a JSON object {"items": [ {row}, ... ]}; each row an object of its columns.
template <class T>
class ExcelDataBase {
public:
    using Item = T;
    std::vector<T> items;

    // The first row whose Id equals targetId; nullptr when the table is empty or no row matches.
    const T* GetExcelItem(int targetId) const {
        for (const T& item : items)
            if (item.Id == targetId) return &item;
        return nullptr;
    }

    // Reads the rows of a table document. A row with a missing or mistyped column is reported and left
    // out (kept with defaults in those columns when `keepFaultyRows`, for checking the rest); the other
    // rows load. False (nothing loaded) when the document is not an object with an "items" array.
    // Defined in ExcelRowsReader.h.
    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          ExcelDataBase& out, bool keepFaultyRows = false);
};
