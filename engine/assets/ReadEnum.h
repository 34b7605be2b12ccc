#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "FieldContext.h"

namespace engine {

// Reads a field given as one of a few names ("solid", "cone", ...) into an enumeration; any other
// text fails naming the choices.
template <class E>
bool ReadEnum(FieldContext& ctx, const nlohmann::json& fields, const std::string& key, E& out,
              std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!fields.contains(key)) return false;
    if (!ctx.ReadString(fields, key, text)) return false;
    std::string choices;
    for (auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
        choices += choices.empty() ? name : std::string(", ") + name;
    }
    ctx.Fail(key, "\"" + text + "\" is not one of " + choices);
    return false;
}

}  // namespace engine
