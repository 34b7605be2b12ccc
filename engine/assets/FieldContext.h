#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// What a component's field reader gets besides its fields: typed readers that report bad values, and
// the resolution of references to other objects of the same document.
//
// Every Read* takes the JSON object holding the field (the component's fields, or an object nested
// in them) and the key. When the key is absent it returns false and leaves `out` as it was, so a
// component keeps its default and a prefab override only changes what it names. When the value has
// the wrong form it records an error naming the document, object path, component type and field,
// returns false and leaves `out` as it was. The loader fails the whole document on any error.
//
// Value forms:
//   float   a number                      int     an integral number
//   bool    true / false                  string  a string
//   vec2    [x, y]                        vec3    [x, y, z]
//   color   [r, g, b] or [r, g, b, a] (0..1, alpha 1 when left out), or "#RRGGBB" / "#RRGGBBAA"
//   ref     {"ref": "Root/child/grandchild"} or null. The path starts with the name of a top-level
//           object of the document the field is written in; a component reference takes the first
//           component of that type on the object, and it is an error when there is none.
//   list    [element, ...] of any form above
//
// Every top-level field of the component must be read (or marked with MarkRead); a field nobody
// reads is reported as unknown, which catches misspelt names.
class FieldContext {
public:
    using Resolver = std::function<GameObject*(const std::string& path, std::string& whyNot)>;

    // `where` names the component for error lines: "<document>: object <path>, component <type>".
    FieldContext(std::string where, const nlohmann::json& fields, Resolver resolver);

    bool ReadFloat(const nlohmann::json& fields, const std::string& key, float& out);
    bool ReadInt(const nlohmann::json& fields, const std::string& key, int& out);
    bool ReadBool(const nlohmann::json& fields, const std::string& key, bool& out);
    bool ReadString(const nlohmann::json& fields, const std::string& key, std::string& out);
    bool ReadVec2(const nlohmann::json& fields, const std::string& key, glm::vec2& out);
    bool ReadVec3(const nlohmann::json& fields, const std::string& key, glm::vec3& out);
    bool ReadColor(const nlohmann::json& fields, const std::string& key, glm::vec4& out);

    // T is GameObject, Transform or a component type.
    template <class T>
    bool ReadRef(const nlohmann::json& fields, const std::string& key, T*& out);
    template <class T>
    bool ReadRef(const nlohmann::json& fields, const std::string& key, Handle<T>& out);

    // T is float, int, bool, std::string, glm::vec2, glm::vec3, glm::vec4 (a colour) or T* (a ref).
    // `out` is replaced only when every element is good.
    template <class T>
    bool ReadList(const nlohmann::json& fields, const std::string& key, std::vector<T>& out);

    // The object at a document path, or nullptr after recording an error for `field`.
    GameObject* Resolve(const std::string& path, const std::string& field);

    // Records an error of the reader's own (a value out of range, a missing required field).
    void Fail(const std::string& field, const std::string& message);
    // Counts a top-level field as read without reading it.
    void MarkRead(const std::string& key);

    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    // Top-level fields that no reader touched.
    std::vector<std::string> UnreadKeys() const;

private:
    // The value under `key`, or nullptr when absent (or `fields` is not an object, which is an error).
    const nlohmann::json* Take(const nlohmann::json& fields, const std::string& key);

    // Element conversions; `label` is the field name, with an index for list elements.
    bool Convert(const nlohmann::json& v, const std::string& label, float& out);
    bool Convert(const nlohmann::json& v, const std::string& label, int& out);
    bool Convert(const nlohmann::json& v, const std::string& label, bool& out);
    bool Convert(const nlohmann::json& v, const std::string& label, std::string& out);
    bool Convert(const nlohmann::json& v, const std::string& label, glm::vec2& out);
    bool Convert(const nlohmann::json& v, const std::string& label, glm::vec3& out);
    bool Convert(const nlohmann::json& v, const std::string& label, glm::vec4& out);
    template <class T>
    bool Convert(const nlohmann::json& v, const std::string& label, T*& out);
    // Reads {"ref": path} / null: true with the object (nullptr for null), false after an error.
    bool ConvertRef(const nlohmann::json& v, const std::string& label, GameObject*& out);

    template <class T>
    bool ReadOne(const nlohmann::json& fields, const std::string& key, T& out);

    std::string where_;
    const nlohmann::json* topFields_;
    Resolver resolver_;
    std::set<std::string> read_;
    std::vector<std::string> errors_;
};

template <class T>
bool FieldContext::ReadOne(const nlohmann::json& fields, const std::string& key, T& out) {
    const nlohmann::json* v = Take(fields, key);
    if (!v) return false;
    T value = out;
    if (!Convert(*v, key, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool FieldContext::Convert(const nlohmann::json& v, const std::string& label, T*& out) {
    static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>,
                  "a reference names a GameObject or a component type");
    GameObject* target = nullptr;
    if (!ConvertRef(v, label, target)) return false;
    if (!target) {
        out = nullptr;
        return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        out = target;
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = &target->transform();
    } else {
        T* component = target->GetComponent<T>();
        if (!component) {
            Fail(label, "the object at \"" + v.at("ref").get<std::string>() + "\" has no " + TypeName<T>());
            return false;
        }
        out = component;
    }
    return true;
}

template <class T>
bool FieldContext::ReadRef(const nlohmann::json& fields, const std::string& key, T*& out) {
    return ReadOne(fields, key, out);
}

template <class T>
bool FieldContext::ReadRef(const nlohmann::json& fields, const std::string& key, Handle<T>& out) {
    T* raw = out.Get();
    if (!ReadOne(fields, key, raw)) return false;
    out = Handle<T>(raw);
    return true;
}

template <class T>
bool FieldContext::ReadList(const nlohmann::json& fields, const std::string& key, std::vector<T>& out) {
    const nlohmann::json* v = Take(fields, key);
    if (!v) return false;
    if (!v->is_array()) {
        Fail(key, std::string("expected a list, got ") + v->type_name());
        return false;
    }
    std::vector<T> values;
    values.reserve(v->size());
    bool good = true;
    for (size_t i = 0; i < v->size(); ++i) {
        T element{};
        good = Convert((*v)[i], key + "[" + std::to_string(i) + "]", element) && good;
        values.push_back(std::move(element));
    }
    if (!good) return false;
    out = std::move(values);
    return true;
}

}  // namespace engine
