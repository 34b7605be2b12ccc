/*
 * Keeps one shared table from type name to field reader, which DocumentBuilder looks up for each
 * component it fills.
 */
#include "ComponentFields.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentFields::Reader>& Readers() {
    static std::map<std::string, ComponentFields::Reader> readers;
    return readers;
}
}  // namespace

void ComponentFields::Register(const std::string& typeName, Reader reader) {
    // Registering again with an empty reader removes the old one.
    if (reader)
        Readers()[typeName] = std::move(reader);
    else
        Readers().erase(typeName);
}

const ComponentFields::Reader* ComponentFields::Find(const std::string& typeName) {
    auto it = Readers().find(typeName);
    return it == Readers().end() ? nullptr : &it->second;
}

}  // namespace engine
