#pragma once
// Implementation of ExcelDataBase<T>::ReadAsset, included by the table sources only.
#include <nlohmann/json.hpp>
#include <type_traits>

#include "ExcelDataBase.h"
#include "JsonFieldReader.h"

// "3 (Id 214)": the 1-based position of a row and, once known, its Id.
inline std::string ExcelRowLabel(size_t index, const int* id) {
    std::string label = std::to_string(index + 1);
    if (id) label += " (Id " + std::to_string(*id) + ")";
    return label;
}

// Reads the list member `member` of `doc` as rows of T. T has `void ReadColumns(JsonFieldReader&)`;
// the `Id` of table rows (T derived from ExcelItemBase) is read here.
template <class T>
bool ReadJsonRows(const nlohmann::json& doc, const std::string& file, const char* member,
                  DataProblems& problems, std::vector<T>& out, bool keepFaultyRows) {
    auto list = doc.is_object() ? doc.find(member) : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        problems.push_back(
            {file, "", "", std::string("expected an object with an array \"") + member + "\""});
        return false;
    }
    out.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        if (!row.is_object()) {
            problems.push_back({file, ExcelRowLabel(i, nullptr), "",
                                "expected a row object, found " + JsonFieldReader::Describe(row)});
            continue;
        }
        T item{};
        JsonFieldReader reader(row, file, ExcelRowLabel(i, nullptr), problems);
        if constexpr (std::is_base_of_v<ExcelItemBase, T>) {
            reader.Required("Id", item.Id);
            if (reader.ok()) reader.SetRow(ExcelRowLabel(i, &item.Id));
        }
        item.ReadColumns(reader);
        // Unknown columns are reported but do not cost the row.
        bool valuesOk = reader.ok();
        reader.Finish();
        if (valuesOk || keepFaultyRows) out.push_back(std::move(item));
    }
    return true;
}

template <class T>
bool ExcelDataBase<T>::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                                 ExcelDataBase& out, bool keepFaultyRows) {
    return ReadJsonRows(doc, file, "items", problems, out.items, keepFaultyRows);
}
