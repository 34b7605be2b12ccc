#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "FieldContext.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// The field readers of component types, by the same names as ComponentRegistry. A document's
// component entry {"type": "CatController", "speed": 3} is created through the registry and then
// handed to the reader of "CatController" with its fields (everything but "type").
//
// Register a type with RegisterComponent<T>(): it registers the factory and the reader together.
//
//   class CatController : public engine::Component {
//   public:
//       float speed = 1;
//       engine::GameObject* target = nullptr;
//       void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
//           ctx.ReadFloat(f, "speed", speed);
//           ctx.ReadRef(f, "target", target);
//       }
//   };
//   engine::RegisterComponent<CatController>();               // named "CatController"
//   engine::RegisterComponent<Bowl>("Bowl", [](Bowl& b, const nlohmann::json& f,
//                                              engine::FieldContext& ctx) { ctx.ReadInt(f, "size", b.size);
//                                              });
//
// A type registered without a reader takes no fields.
class ComponentFields {
public:
    using Reader = std::function<void(Component&, const nlohmann::json& fields, FieldContext&)>;

    static void Register(const std::string& typeName, Reader reader);
    // The reader of the type, or nullptr when it has none.
    static const Reader* Find(const std::string& typeName);
};

namespace detail {
template <class T>
concept ReadsOwnFields = requires(T& t, const nlohmann::json& f, FieldContext& ctx) {
    t.ReadFields(f, ctx);
};
}  // namespace detail

// Registers T's factory under `typeName` and its reader.
template <class T>
void RegisterComponent(const std::string& typeName,
                       std::function<void(T&, const nlohmann::json&, FieldContext&)> reader) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentRegistry::Register<T>(typeName);
    ComponentFields::Register(
        typeName,
        reader ? ComponentFields::Reader([reader](Component& c, const nlohmann::json& f, FieldContext& ctx) {
            reader(static_cast<T&>(c), f, ctx);
        })
               : ComponentFields::Reader());
}

// Registers T under its class name (or `typeName`), reading fields with T::ReadFields when T has it.
template <class T>
void RegisterComponent(const std::string& typeName = TypeName<T>()) {
    std::function<void(T&, const nlohmann::json&, FieldContext&)> reader;
    if constexpr (detail::ReadsOwnFields<T>)
        reader = [](T& t, const nlohmann::json& f, FieldContext& ctx) { t.ReadFields(f, ctx); };
    RegisterComponent<T>(typeName, std::move(reader));
}

}  // namespace engine
