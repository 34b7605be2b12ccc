/*
 * Walks a parsed JSON tree and a record's own field list side by side, with a Read overload for
 * each kind of field. The record overload looks up each listed name and calls the overload for
 * that field's type, which recurses into nested records, lists and maps. False means a wrong type
 * or a number out of range; the nearest enclosing record field or map entry turns it into a
 * warning and moves on, so one bad value does not cost the whole record. The path grows on the way
 * down, as in cats[2].level, and serves only the warnings.
 */
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/foundation/SaveRecord.h"

// Reads JSON back into a save record with replacement semantics: a member present in the text
// replaces the field wholesale (lists and maps are not merged with their defaults); a member absent
// from the text, or one of the wrong JSON type, leaves the field's default (the latter with a warning
// naming the field); members the record does not have are ignored. In a map, an entry whose name is
// not a decimal int32 or whose value has the wrong type is skipped with a warning.
class SaveJsonReader {
public:
    using Json = nlohmann::json;

    // Keeps a reference, so the list must outlive the reader; warnings are appended to what it
    // already holds.
    explicit SaveJsonReader(std::vector<std::string>& warnings) : warnings_(warnings) {}

    // False, leaving `out` as it was, when `in` is not of the field's JSON type.
    template <SaveRecord T>
    bool Read(const Json& in, T& out, const std::string& path) {
        if (!in.is_object()) return false;
        T::Fields(out, [&](const char* name, auto& field, auto... form) {
            auto member = in.find(name);
            if (member == in.end()) return;
            const std::string fieldPath = path.empty() ? std::string(name) : path + "." + name;
            // Reads into a fresh value, so a failed read cannot leave the field half changed.
            // Members missing from a nested record take that type's own defaults, not what the
            // outer record had put there.
            std::remove_reference_t<decltype(field)> value{};
            if (!Read(*member, value, fieldPath)) {
                Warn(WrongType(fieldPath, *member, value) + "; it keeps its default");
                return;
            }
            // A field listed with minutesOnly brings an extra argument, so the pack is not empty
            // and the text loses its seconds: a time part of 08:30:45 becomes 08:30.
            if constexpr (sizeof...(form) > 0) value = MinutesOnly(value);
            field = std::move(value);
        });
        return true;
    }

    bool Read(const Json& in, int32_t& out, const std::string&) {
        // Unsigned numbers come first because is_number_integer also holds for them, and a huge
        // one read as int64_t could wrap into range: 18446744073709551615 would become -1.
        if (in.is_number_unsigned()) {
            uint64_t v = in.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        if (in.is_number_integer()) {
            int64_t v = in.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        // A number with a fraction or exponent, even 2.0, is a float to the JSON library and ends
        // here.
        return false;
    }

    bool Read(const Json& in, bool& out, const std::string&) {
        if (!in.is_boolean()) return false;
        out = in.get<bool>();
        return true;
    }

    bool Read(const Json& in, std::string& out, const std::string&) {
        if (!in.is_string()) return false;
        out = in.get_ref<const std::string&>();
        return true;
    }

    template <class E>
    bool Read(const Json& in, std::optional<E>& out, const std::string& path) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        E value{};
        if (!Read(in, value, path)) return false;
        out = std::move(value);
        return true;
    }

    template <class E>
    bool Read(const Json& in, std::vector<E>& out, const std::string& path) {
        if (!in.is_array()) return false;
        std::vector<E> values;
        values.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            E value{};
            // One bad element rejects the whole list; skipping it would shift the indexes of those
            // after it.
            if (!Read(in[i], value, path + "[" + std::to_string(i) + "]")) return false;
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return true;
    }

    template <class E, size_t N>
    bool Read(const Json& in, std::array<E, N>& out, const std::string& path) {
        // The count must match exactly: 3 or 5 elements for an array of 4 are refused, not padded
        // or cut.
        if (!in.is_array() || in.size() != N) return false;
        std::array<E, N> values{};
        for (size_t i = 0; i < N; ++i)
            if (!Read(in[i], values[i], path + "[" + std::to_string(i) + "]")) return false;
        out = values;
        return true;
    }

    template <class E>
    bool Read(const Json& in, std::map<int32_t, E>& out, const std::string& path) {
        if (!in.is_object()) return false;
        std::map<int32_t, E> entries;
        for (const auto& [name, member] : in.items()) {
            const std::string entryPath = path + "." + name;
            int32_t key = 0;
            if (!ParseKey(name, key)) {
                Warn(entryPath + ": the member name is not an integer key; the entry is skipped");
                continue;
            }
            E value{};
            if (!Read(member, value, entryPath)) {
                Warn(WrongType(entryPath, member, value) + "; the entry is skipped");
                continue;
            }
            // Two names can give the same key, such as 7 and 07; the one visited later wins.
            entries.insert_or_assign(key, std::move(value));
        }
        out = std::move(entries);
        return true;
    }

private:
    static bool ParseKey(const std::string& name, int32_t& key) {
        const char* end = name.data() + name.size();
        auto [rest, ec] = std::from_chars(name.data(), end, key);
        // from_chars stops at the first character it cannot use, so 12a parses as 12 with rest
        // short of the end and is refused. 99999999999 fails through ec, while -5 is accepted.
        return !name.empty() && ec == std::errc() && rest == end;
    }

    // The JSON type a field expects, for warnings.
    template <class T>
    static std::string Expected(const T*) {
        if constexpr (std::is_same_v<T, bool>)
            return "a boolean";
        else if constexpr (std::is_same_v<T, int32_t>)
            return "an int32 number";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else
            return "an object";
    }
    template <class E>
    static std::string Expected(const std::optional<E>*) {
        // The null pointer only selects the overload for E, so the text builds up by nesting: null
        // or an array of which each element is an int32 number.
        return "null or " + Expected(static_cast<const E*>(nullptr));
    }
    template <class E>
    static std::string Expected(const std::vector<E>*) {
        return "an array of which each element is " + Expected(static_cast<const E*>(nullptr));
    }
    template <class E, size_t N>
    static std::string Expected(const std::array<E, N>*) {
        return "an array of " + std::to_string(N) + " elements, each " +
               Expected(static_cast<const E*>(nullptr));
    }
    template <class E>
    static std::string Expected(const std::map<int32_t, E>*) {
        return "an object";
    }
    template <class T>
    static std::string WrongType(const std::string& path, const Json& found, const T& value) {
        return path + " is not " + Expected(&value) + " (found " + found.type_name() + ")";
    }

    void Warn(std::string line) { warnings_.push_back(std::move(line)); }

    std::vector<std::string>& warnings_;
};
