#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Component types by name, so that documents can name them. The assets module adds the field readers.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    static void Register(const std::string& typeName, Factory factory);
    static std::shared_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();

    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_shared<T>(); });
    }
};

// The unqualified class name of T, e.g. "SoundManager".
template <class T>
std::string TypeName() {
    std::string f = __PRETTY_FUNCTION__;  // "... [with T = ns::SoundManager; ...]"
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    std::string full = f.substr(start, end - start);
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
