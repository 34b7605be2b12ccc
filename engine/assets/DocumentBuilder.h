#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "DocumentModel.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Turns a checked document into objects, in two passes:
//   Build       creates every object and component (nested prefabs included) and sets names, tags,
//               layers, active flags and transforms;
//   ReadFields  then hands every component its fields, when every object a reference may name
//               exists.
// The caller holds a DeferredActivation around both passes (and DestroyBuilt on failure), so no
// Awake or OnEnable runs before the fields are set, and none at all for a document that fails.
class DocumentBuilder {
public:
    // The document's top-level objects, as roots of `scene` when `parent` is null, else under `parent`.
    std::vector<GameObject*> Build(const DocumentModel& document, Scene* scene, GameObject* parent);
    // False when anything in either pass went wrong; the error lines are in Errors().
    bool ReadFields();
    const std::vector<std::string>& Errors() const { return errors_; }
    // Destroys every object Build made.
    void DestroyBuilt();

private:
    // One document's share of what was built: references in it resolve against its top-level
    // objects, by the names the document gives them.
    struct Frame {
        std::string document;
        std::string context;  // " (instance at <outer document>: <path>)" for a nested prefab
        std::vector<std::pair<std::string, GameObject*>> roots;
    };
    struct PendingFields {
        Component* component;
        std::string type;
        const nlohmann::json* fields;
        const Frame* frame;
        std::string objectPath;
    };
    struct BuiltNode {
        GameObject* object = nullptr;
        std::vector<std::pair<std::string, Component*>> components;  // by registered type name
    };

    BuiltNode BuildNode(const NodeEntry& node, Frame& frame, Scene* scene, GameObject* parent,
                        const std::string& path);
    GameObject* Resolve(const Frame& frame, const std::string& path, std::string& whyNot) const;

    std::deque<Frame> frames_;  // a deque keeps frame addresses stable while nested prefabs add frames
    std::vector<PendingFields> pending_;
    std::vector<GameObject*> built_;
    std::vector<std::string> errors_;
};

}  // namespace engine
