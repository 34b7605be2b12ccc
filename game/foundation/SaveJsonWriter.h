#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/SaveRecord.h"

// Writes a save record as compact JSON (no indentation, no line breaks): every field in declaration
// order under its own name; an unset text or list is null; a map with integer keys is an object whose
// member names are the keys in decimal. Texts are written as UTF-8; bytes that are not UTF-8 become
// U+FFFD, so the text always reads back.
class SaveJsonWriter {
public:
    template <SaveRecord T>
    static std::string ToText(const T& record) {
        std::string out;
        out.reserve(8192);
        Write(out, record);
        return out;
    }

private:
    template <SaveRecord T>
    static void Write(std::string& out, const T& record) {
        out += '{';
        bool first = true;
        T::Fields(record, [&out, &first](const char* name, const auto& value, auto... form) {
            if (!first) out += ',';
            first = false;
            WriteString(out, name);
            out += ':';
            if constexpr (sizeof...(form) > 0)
                WriteString(out, MinutesOnly(value));
            else
                Write(out, value);
        });
        out += '}';
    }

    static void Write(std::string& out, int32_t value) { out += std::to_string(value); }
    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void Write(std::string& out, const std::string& value) { WriteString(out, value); }

    template <class E>
    static void Write(std::string& out, const std::optional<E>& value) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    }

    template <class List>
    static void WriteArray(std::string& out, const List& values) {
        out += '[';
        bool first = true;
        for (const auto& v : values) {
            if (!first) out += ',';
            first = false;
            Write(out, v);
        }
        out += ']';
    }
    template <class E>
    static void Write(std::string& out, const std::vector<E>& values) {
        WriteArray(out, values);
    }
    static void Write(std::string& out, const std::vector<bool>& values) {
        out += '[';
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            Write(out, static_cast<bool>(values[i]));
        }
        out += ']';
    }
    template <class E, size_t N>
    static void Write(std::string& out, const std::array<E, N>& values) {
        WriteArray(out, values);
    }

    template <class E>
    static void Write(std::string& out, const std::map<int32_t, E>& entries) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : entries) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += std::to_string(key);
            out += "\":";
            Write(out, value);
        }
        out += '}';
    }

    static void WriteString(std::string& out, std::string_view text);
};
