#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

// Level lists of the tiny games: the text resource `jsonName` ("FeiTan", "PetFly", "UpJump") is a JSON
// object whose member "Data" is an array of T. T needs a from_json(const nlohmann::json&, T&) found by
// argument-dependent lookup (or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE).
template <class T>
class JsonReader {
public:
    // The rows in file order. Missing resource: logs "<jsonName>丢失" and returns an empty list.
    // A document that is not valid JSON, has no "Data" array or holds a row that T cannot be read
    // from: logs an error naming the resource, the row and the fault, and returns an empty list.
    static std::vector<T> LoadData(const std::string& jsonName) {
        auto text = engine::Resources::LoadText(jsonName);
        if (!text) {
            engine::Resources::LogMissing(jsonName);
            return {};
        }
        std::string error;
        auto parsed = engine::ParseJson(*text, error);
        if (!parsed) {
            engine::Log::Error(jsonName + ": not valid JSON: " + error);
            return {};
        }
        const nlohmann::json& doc = *parsed;
        auto data = doc.is_object() ? doc.find("Data") : doc.end();
        if (!doc.is_object() || data == doc.end() || !data->is_array()) {
            engine::Log::Error(jsonName + ": expected an object with an array \"Data\"");
            return {};
        }
        std::vector<T> rows;
        rows.reserve(data->size());
        for (size_t i = 0; i < data->size(); ++i) {
            try {
                rows.push_back((*data)[i].template get<T>());
            } catch (const nlohmann::json::exception& e) {
                engine::Log::Error(jsonName + ": row " + std::to_string(i + 1) + ": " + e.what());
                return {};
            }
        }
        return rows;
    }
};
