/*
 * Checks and converts the fields of one JSON object. Required and Optional go through Take, which
 * notes the column as asked for, and then through the Convert overload picked by the target's
 * type. A failed conversion returns its message, which Problem files under the row and prefixed
 * column. Finish comes last and compares the object's keys with the noted ones.
 */
#include "JsonFieldReader.h"

#include <cmath>
#include <limits>

// The object and the problem list are held by reference and must outlive the reader; the names are
// its own copies.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string file, std::string row,
                                 DataProblems& problems, std::string columnPrefix)
    : object_(object),
      file_(std::move(file)),
      row_(std::move(row)),
      problems_(problems),
      prefix_(std::move(columnPrefix)) {}

const nlohmann::json* JsonFieldReader::Take(const char* column, bool required) {
    // Noted before the lookup and whatever the value's type, so a column with a bad value isn't
    // reported a second time as unknown.
    read_.insert(column);
    auto it = object_.find(column);
    if (it == object_.end()) {
        // An absent optional column leaves ok() unchanged, and the target keeps its value.
        if (required) Problem(column, "missing required column");
        return nullptr;
    }
    return &*it;
}

void JsonFieldReader::Problem(const std::string& column, const std::string& message) {
    ok_ = false;
    // An empty column stays empty instead of showing the bare prefix, which marks a problem of the
    // whole row.
    problems_.push_back({file_, row_, column.empty() ? std::string() : prefix_ + column, message});
}

// Unknown columns also clear ok(), which is why ReadJsonRows takes ok() before calling this. A
// second call would report the same columns again.
bool JsonFieldReader::Finish() {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (read_.count(it.key())) continue;
        problems_.push_back({file_, row_, prefix_ + it.key(), "unknown column"});
        ok_ = false;
    }
    return ok_;
}

std::string JsonFieldReader::Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    // Long values are cut to 37 characters plus three dots, 40 in all, to keep messages short.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a bool (" + text + ")";
        case nlohmann::json::value_t::string:
            return "a text (" + text + ")";
        case nlohmann::json::value_t::array:
            return "an array (" + text + ")";
        case nlohmann::json::value_t::object:
            return "an object (" + text + ")";
        default:
            return "a number (" + text + ")";
    }
}

namespace {
bool IntegerValue(const nlohmann::json& v, int& out) {
    // Unsigned values are tested first because is_number_integer() is true for them as well, and a
    // huge one would wrap when read as int64. 3000000000 is refused here.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    // Numbers stored as floating point end up here, so 5.0 is not accepted as an integer.
    return false;
}

bool NumberValue(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The range is checked as a double, before narrowing: 1e39 is finite as a double but too large
    // for a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads {"x": .., "y": .. [, "z": ..]} with exactly those members.
template <class Element, class Getter>
bool VectorObject(const nlohmann::json& v, const char* const* names, int count, Element* out, Getter get,
                  const char* kind, std::string& error) {
    std::string shape = "{";
    for (int i = 0; i < count; ++i) shape += std::string(i ? ", " : "") + "\"" + names[i] + "\"";
    shape += "}";
    // With the exact member count and every name found below, no extra member can slip through:
    // {"x", "y", "z"} is refused where a range of two is wanted.
    if (!v.is_object() || static_cast<int>(v.size()) != count) {
        error = std::string("expected ") + kind + " " + shape + ", found " + JsonFieldReader::Describe(v);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto it = v.find(names[i]);
        // Elements before the failing one are already written to out, so callers pass a scratch
        // array and copy it only on success.
        if (it == v.end() || !get(*it, out[i])) {
            error = std::string("expected ") + kind + " " + shape + ", found " + JsonFieldReader::Describe(v);
            return false;
        }
    }
    return true;
}

// Ranges use the first two names and vectors all three, according to the count passed.
const char* const kXYZ[] = {"x", "y", "z"};
}  // namespace

bool JsonFieldReader::Convert(const nlohmann::json& v, int& out, std::string& error) {
    if (IntegerValue(v, out)) return true;
    error = "expected an int32, found " + Describe(v);
    return false;
}

// Integers are accepted as well, so 3 reads as 3.0.
bool JsonFieldReader::Convert(const nlohmann::json& v, float& out, std::string& error) {
    if (NumberValue(v, out)) return true;
    error = "expected a number, found " + Describe(v);
    return false;
}

// Only JSON true and false pass; 0 and 1 are refused.
bool JsonFieldReader::Convert(const nlohmann::json& v, bool& out, std::string& error) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    error = "expected true or false, found " + Describe(v);
    return false;
}

bool JsonFieldReader::Convert(const nlohmann::json& v, std::string& out, std::string& error) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    error = "expected a text, found " + Describe(v);
    return false;
}

bool JsonFieldReader::Convert(const nlohmann::json& v, std::vector<int>& out, std::string& error) {
    if (!v.is_array()) {
        error = "expected an array of int32, found " + Describe(v);
        return false;
    }
    // Collected aside and moved into out at the end, so one bad element leaves the target list as
    // it was.
    std::vector<int> values;
    for (size_t i = 0; i < v.size(); ++i) {
        int x = 0;
        if (!IntegerValue(v[i], x)) {
            // The index in the message is 0-based, unlike the row position in ExcelRowLabel.
            error = "element " + std::to_string(i) + ": expected an int32, found " + Describe(v[i]);
            return false;
        }
        values.push_back(x);
    }
    out = std::move(values);
    return true;
}

// Follows the int list: the first element that isn't a text ends the read and out stays untouched.
bool JsonFieldReader::Convert(const nlohmann::json& v, std::vector<std::string>& out, std::string& error) {
    if (!v.is_array()) {
        error = "expected an array of texts, found " + Describe(v);
        return false;
    }
    std::vector<std::string> values;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) {
            error = "element " + std::to_string(i) + ": expected a text, found " + Describe(v[i]);
            return false;
        }
        values.push_back(v[i].get<std::string>());
    }
    out = std::move(values);
    return true;
}

bool JsonFieldReader::Convert(const nlohmann::json& v, glm::vec3& out, std::string& error) {
    float xyz[3];
    if (!VectorObject(v, kXYZ, 3, xyz, NumberValue, "a vector", error)) return false;
    out = glm::vec3(xyz[0], xyz[1], xyz[2]);
    return true;
}

// The order of x and y isn't checked, so a range with x above y passes as given.
bool JsonFieldReader::Convert(const nlohmann::json& v, glm::ivec2& out, std::string& error) {
    int xy[2];
    if (!VectorObject(v, kXYZ, 2, xy, IntegerValue, "an int32 range", error)) return false;
    out = glm::ivec2(xy[0], xy[1]);
    return true;
}

// Differs from the int32 range only in its element getter, so fractions such as 0.5 are accepted.
bool JsonFieldReader::Convert(const nlohmann::json& v, glm::vec2& out, std::string& error) {
    float xy[2];
    if (!VectorObject(v, kXYZ, 2, xy, NumberValue, "a number range", error)) return false;
    out = glm::vec2(xy[0], xy[1]);
    return true;
}
