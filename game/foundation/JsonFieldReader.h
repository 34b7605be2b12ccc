#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "DataProblem.h"

// Reads the fields of one JSON object (a table row or a tuning record) into typed values, checking
// each one. A missing required field or a value of the wrong type is recorded as a problem naming the
// file, row and column, and the target keeps its default. Fields the object has but nobody asked for
// are reported by Finish() as unknown columns (usually a misspelt name).
//
// Value forms: int32 (integral number), float (any number), bool, text, arrays of int32 or text,
// vec3 {"x","y","z"}, int range {"x","y"} of int32, float range {"x","y"} of numbers.
class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::json& object, std::string file, std::string row, DataProblems& problems,
                    std::string columnPrefix = {});

    template <class V>
    void Required(const char* column, V& out) {
        Read(column, out, true);
    }
    template <class V>
    void Optional(const char* column, V& out) {
        Read(column, out, false);
    }

    // The raw value of a field (nullptr when absent), marked as read. For nested records and lists.
    const nlohmann::json* Take(const char* column, bool required);
    // Records a problem about this row (column may be empty).
    void Problem(const std::string& column, const std::string& message);

    // Reports the fields that were never read. Returns ok().
    bool Finish();
    // False once any value of this object was missing or of the wrong type.
    bool ok() const { return ok_; }

    void SetRow(std::string row) { row_ = std::move(row); }
    const std::string& row() const { return row_; }
    const std::string& file() const { return file_; }
    DataProblems& problems() { return problems_; }
    std::string ColumnName(const std::string& column) const { return prefix_ + column; }

    // A short description of a JSON value's kind for messages: "a text (\"abc\")", "a number (1.5)".
    static std::string Describe(const nlohmann::json& value);

private:
    template <class V>
    void Read(const char* column, V& out, bool required) {
        const nlohmann::json* value = Take(column, required);
        if (!value) return;
        std::string error;
        if (!Convert(*value, out, error)) Problem(column, error);
    }

    static bool Convert(const nlohmann::json& v, int& out, std::string& error);
    static bool Convert(const nlohmann::json& v, float& out, std::string& error);
    static bool Convert(const nlohmann::json& v, bool& out, std::string& error);
    static bool Convert(const nlohmann::json& v, std::string& out, std::string& error);
    static bool Convert(const nlohmann::json& v, std::vector<int>& out, std::string& error);
    static bool Convert(const nlohmann::json& v, std::vector<std::string>& out, std::string& error);
    static bool Convert(const nlohmann::json& v, glm::vec3& out, std::string& error);
    static bool Convert(const nlohmann::json& v, glm::ivec2& out, std::string& error);
    static bool Convert(const nlohmann::json& v, glm::vec2& out, std::string& error);

    const nlohmann::json& object_;
    std::string file_;
    std::string row_;
    DataProblems& problems_;
    std::string prefix_;
    std::set<std::string> read_;
    bool ok_ = true;
};
