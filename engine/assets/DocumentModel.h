#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Prefab;

// A scene or prefab document after reading and checking, before any object exists. Plain data; see
// SceneDocument.h for the text form.
struct ComponentEntry {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();  // the entry without "type"
};

struct NodeEntry {
    std::string name;  // as written; for a prefab node that names none, the prefab root's name
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;  // local
    std::optional<glm::vec3> rotation;  // local Euler degrees
    std::optional<glm::vec3> scale;     // local
    std::vector<ComponentEntry> components;
    std::vector<NodeEntry> children;
    std::shared_ptr<const Prefab> prefab;  // set for a node of the form "prefab": "..."
};

struct DocumentModel {
    std::string name;  // the file as named in messages, e.g. "Scenes/Home.json"
    std::vector<NodeEntry> objects;
};

}  // namespace engine
