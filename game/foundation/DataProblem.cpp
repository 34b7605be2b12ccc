/*
 * Turns a data fault into one line, such as "a.json: row 3 (Id 214), column Cost: negative price".
 */
#include "DataProblem.h"

std::string FormatProblem(const DataProblem& problem) {
    std::string text = problem.file + ": ";
    if (!problem.row.empty()) text += "row " + problem.row + (problem.column.empty() ? ": " : ", ");
    if (!problem.column.empty()) text += "column " + problem.column + ": ";
    return text + problem.message;
}
