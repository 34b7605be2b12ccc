#include "FieldContext.h"

#include <cmath>
#include <limits>

namespace engine {

FieldContext::FieldContext(std::string where, const nlohmann::json& fields, Resolver resolver)
    : where_(std::move(where)), topFields_(&fields), resolver_(std::move(resolver)) {}

void FieldContext::Fail(const std::string& field, const std::string& message) {
    errors_.push_back(where_ + ", field " + field + ": " + message);
}

void FieldContext::MarkRead(const std::string& key) {
    read_.insert(key);
}

std::vector<std::string> FieldContext::UnreadKeys() const {
    std::vector<std::string> unread;
    if (!topFields_->is_object()) return unread;
    for (auto& [key, value] : topFields_->items())
        if (!read_.count(key)) unread.push_back(key);
    return unread;
}

const nlohmann::json* FieldContext::Take(const nlohmann::json& fields, const std::string& key) {
    if (&fields == topFields_) read_.insert(key);
    if (!fields.is_object()) {
        Fail(key, std::string("the fields are not an object but ") + fields.type_name());
        return nullptr;
    }
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

GameObject* FieldContext::Resolve(const std::string& path, const std::string& field) {
    std::string whyNot = "does not name an object of the document";
    GameObject* target = resolver_ ? resolver_(path, whyNot) : nullptr;
    if (!target) Fail(field, "reference \"" + path + "\" " + whyNot);
    return target;
}

bool FieldContext::ReadFloat(const nlohmann::json& f, const std::string& k, float& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadInt(const nlohmann::json& f, const std::string& k, int& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadBool(const nlohmann::json& f, const std::string& k, bool& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadString(const nlohmann::json& f, const std::string& k, std::string& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadVec2(const nlohmann::json& f, const std::string& k, glm::vec2& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadVec3(const nlohmann::json& f, const std::string& k, glm::vec3& out) {
    return ReadOne(f, k, out);
}
bool FieldContext::ReadColor(const nlohmann::json& f, const std::string& k, glm::vec4& out) {
    return ReadOne(f, k, out);
}

namespace {
std::string Got(const nlohmann::json& v) {
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

// Numbers of a fixed-size array, or false.
template <int N>
bool Numbers(const nlohmann::json& v, float (&out)[N]) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool HexColor(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, float& out) {
    if (!v.is_number()) {
        Fail(label, "expected a number, got " + Got(v));
        return false;
    }
    out = v.get<float>();
    return true;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, int& out) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(hi)) {
            Fail(label, "integer out of range: " + v.dump());
            return false;
        }
        out = static_cast<int>(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        if (n < lo || n > hi) {
            Fail(label, "integer out of range: " + v.dump());
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (d == std::floor(d) && d >= lo && d <= hi) {
            out = static_cast<int>(d);
            return true;
        }
    }
    Fail(label, "expected an integer, got " + Got(v));
    return false;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, bool& out) {
    if (!v.is_boolean()) {
        Fail(label, "expected true or false, got " + Got(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, std::string& out) {
    if (!v.is_string()) {
        Fail(label, "expected a string, got " + Got(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, glm::vec2& out) {
    float n[2];
    if (!Numbers<2>(v, n)) {
        Fail(label, "expected [x, y], got " + Got(v));
        return false;
    }
    out = {n[0], n[1]};
    return true;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, glm::vec3& out) {
    float n[3];
    if (!Numbers<3>(v, n)) {
        Fail(label, "expected [x, y, z], got " + Got(v));
        return false;
    }
    out = {n[0], n[1], n[2]};
    return true;
}

bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, glm::vec4& out) {
    float rgba[4];
    float rgb[3];
    if (Numbers<4>(v, rgba)) {
        out = {rgba[0], rgba[1], rgba[2], rgba[3]};
        return true;
    }
    if (Numbers<3>(v, rgb)) {
        out = {rgb[0], rgb[1], rgb[2], 1.0f};
        return true;
    }
    if (v.is_string() && HexColor(v.get<std::string>(), out)) return true;
    Fail(label, "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB(AA)\", got " + Got(v));
    return false;
}

bool FieldContext::ConvertRef(const nlohmann::json& v, const std::string& label, GameObject*& out) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_object() || v.size() != 1 || !v.contains("ref") || !v["ref"].is_string()) {
        Fail(label, "expected {\"ref\": \"path\"} or null, got " + Got(v));
        return false;
    }
    out = Resolve(v["ref"].get<std::string>(), label);
    return out != nullptr;
}

}  // namespace engine
