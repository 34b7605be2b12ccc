#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/SaveRecord.h"

// Turns a save record into JSON: every field in declaration order under its own name; an unset text
// or list is null; a map with integer keys is an object whose member names are the keys in decimal.
class SaveJsonWriter {
public:
    using Json = nlohmann::ordered_json;

    template <SaveRecord T>
    static Json ToJson(const T& record) {
        Json out = Json::object();
        T::Fields(record, [&out](const char* name, const auto& value, auto... form) {
            if constexpr (sizeof...(form) > 0)
                out.emplace(name, MinutesOnly(value));
            else
                out.emplace(name, ToJson(value));
        });
        return out;
    }

    // Compact text: no indentation, no line breaks; bytes that are not UTF-8 become U+FFFD.
    template <SaveRecord T>
    static std::string ToText(const T& record) {
        return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    static Json ToJson(int32_t value) { return value; }
    static Json ToJson(bool value) { return value; }
    static Json ToJson(const std::string& value) { return value; }

    template <class E>
    static Json ToJson(const std::optional<E>& value) {
        return value ? ToJson(*value) : Json(nullptr);
    }

    template <class E>
    static Json ToJson(const std::vector<E>& values) {
        Json out = Json::array();
        for (const auto& v : values) out.push_back(ToJson(static_cast<const E&>(v)));
        return out;
    }

    template <class E, size_t N>
    static Json ToJson(const std::array<E, N>& values) {
        Json out = Json::array();
        for (const E& v : values) out.push_back(ToJson(v));
        return out;
    }

    template <class E>
    static Json ToJson(const std::map<int32_t, E>& entries) {
        Json out = Json::object();
        for (const auto& [key, value] : entries) out.emplace(std::to_string(key), ToJson(value));
        return out;
    }
};
