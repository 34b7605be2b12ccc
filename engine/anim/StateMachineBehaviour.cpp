/*
 * Keeps one process-wide table from type name to factory: Register stores a factory, replacing an
 * earlier one of the same name, and Create looks it up and returns whatever it makes.
 */
#include "StateMachineBehaviour.h"

#include <map>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
    // Built on first call, so a registration made during another file's static initialisation
    // finds it ready.
    static std::map<std::string, StateMachineBehaviour::Factory> f;
    return f;
}
}  // namespace

void StateMachineBehaviour::Register(const std::string& type, Factory factory) {
    Factories()[type] = std::move(factory);
}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& type,
                                                                     const nlohmann::json& fields,
                                                                     std::string& error) {
    auto it = Factories().find(type);
    if (it == Factories().end()) {
        error = "unknown state behaviour " + type;
        return nullptr;
    }
    return it->second(fields, error);
}

}  // namespace engine
