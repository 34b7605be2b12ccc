#pragma once
#include <string>
#include <vector>

// One fault found in a shipped data file. `row` and `column` are empty when the fault concerns the
// whole file (missing, not valid JSON) or the whole row.
struct DataProblem {
    std::string file;     // resource path with extension, e.g. "ExcelAsset/CatBaseInfoExcelData.json"
    std::string row;      // e.g. "3 (Id 214)"
    std::string column;   // e.g. "MaxEagerValues" or "dragLimit.xLimit"
    std::string message;  // what is wrong
};

using DataProblems = std::vector<DataProblem>;

// "file: row R, column C: message", leaving out the parts that are empty.
std::string FormatProblem(const DataProblem& problem);
