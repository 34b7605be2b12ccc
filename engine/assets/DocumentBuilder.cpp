/*
 * Turns a parsed document into live objects in two passes. Build creates objects and components
 * and queues their fields; ReadFields fills them afterwards, when the objects that references name
 * have been made. Each document or prefab instance has a Frame with its root names, and a
 * reference is resolved in the frame it was written in. Queued entries point into the document and
 * into frames_, so both must stay in place until ReadFields is done. Problems from both passes
 * gather in errors_.
 */
#include "DocumentBuilder.h"

#include <exception>

#include "ComponentFields.h"
#include "FieldContext.h"
#include "Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

std::vector<GameObject*> DocumentBuilder::Build(const DocumentModel& document, Scene* scene,
                                                GameObject* parent) {
    Frame& frame = frames_.emplace_back(Frame{document.name, "", {}});
    std::vector<GameObject*> made;
    for (auto& node : document.objects) {
        BuiltNode built = BuildNode(node, frame, scene, parent, node.name);
        if (!built.object) continue;
        frame.roots.emplace_back(node.name, built.object);
        made.push_back(built.object);
        built_.push_back(built.object);
    }
    return made;
}

DocumentBuilder::BuiltNode DocumentBuilder::BuildNode(const NodeEntry& node, Frame& frame, Scene* scene,
                                                      GameObject* parent, const std::string& path) {
    BuiltNode built;
    if (node.prefab) {
        const NodeEntry& root = node.prefab->Root();
        // The prefab gets its own frame, and its context names the spot for error lines: Bowl on
        // Table in Home gives " (instance at Home: Table/Bowl)".
        Frame& inner =
            frames_.emplace_back(Frame{node.prefab->DocumentName(),
                                       " (instance at " + frame.document + ": " + path + frame.context + ")",
                                       {}});
        built = BuildNode(root, inner, scene, parent, root.name);
        // Filed under the prefab's own root name, so paths written in the prefab still work when
        // the instance is called something else.
        inner.roots.emplace_back(root.name, built.object);
        built.object->name = node.name;
    } else {
        built.object =
            parent ? GameObject::Create(node.name, parent) : GameObject::CreateIn(*scene, node.name);
    }
    GameObject& object = *built.object;
    // Only values the node states are written, so a prefab's own settings survive.
    if (node.tag) object.tag = *node.tag;
    if (node.layer) object.layer = *node.layer;
    // Inactive before components are added, so they wait for activation like any inactive object's.
    if (node.active) object.SetActive(*node.active);
    Transform& t = object.transform();
    if (node.position) t.localPosition = *node.position;
    if (node.rotation) t.localRotation = Transform::EulerToQuat(*node.rotation);
    if (node.scale) t.localScale = *node.scale;

    // On a prefab node, the k-th entry of a type overrides the k-th such component of the prefab
    // root; entries beyond those add components.
    auto fromPrefab = built.components;
    for (auto& plan : node.components) {
        Component* component = nullptr;
        for (auto it = fromPrefab.begin(); it != fromPrefab.end(); ++it)
            if (it->first == plan.type) {
                component = it->second;
                // Taking the match out of the copy lets the next entry of that type reach the next
                // component: with two on the prefab, a third entry adds one.
                fromPrefab.erase(it);
                break;
            }
        if (!component) {
            component = object.AddComponentByName(plan.type);
            if (!component) {
                errors_.push_back(frame.document + ": object " + path + ": unknown component type \"" +
                                  plan.type + "\"" + frame.context);
                continue;
            }
            // Listed so that a prefab node built around this one can override it too.
            built.components.emplace_back(plan.type, component);
        }
        // The prefab's entries were queued first, so an override is read later onto the same
        // component and its values win.
        pending_.push_back({component, plan.type, &plan.fields, &frame, path});
    }

    for (auto& child : node.children) BuildNode(child, frame, scene, &object, path + "/" + child.name);
    return built;
}

GameObject* DocumentBuilder::Resolve(const Frame& frame, const std::string& path, std::string& whyNot) const {
    if (path.empty()) {
        whyNot = "is empty";
        return nullptr;
    }
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (head.empty() || (slash != std::string::npos && rest.empty()) ||
        rest.find("//") != std::string::npos) {
        whyNot = "is not a path of names separated by '/'";
        return nullptr;
    }
    // Roots can share a name, so a failed child search goes on to the next one.
    for (auto& [name, object] : frame.roots) {
        if (name != head) continue;
        GameObject* found = rest.empty() ? object : object->FindChild(rest);
        if (found) return found;
    }
    whyNot = "does not name an object of " + frame.document;
    return nullptr;
}

bool DocumentBuilder::ReadFields() {
    for (auto& p : pending_) {
        const Frame& frame = *p.frame;
        std::string where =
            frame.document + ": object " + p.objectPath + ", component " + p.type + frame.context;
        FieldContext ctx(where, *p.fields, [this, &frame](const std::string& path, std::string& whyNot) {
            return Resolve(frame, path, whyNot);
        });
        if (const ComponentFields::Reader* reader = ComponentFields::Find(p.type)) {
            try {
                (*reader)(*p.component, *p.fields, ctx);
            } catch (const std::exception& e) {
                errors_.push_back(where + ": reading the fields failed: " + e.what());
            }
        }
        // What the reader left untouched is an error; this comes before the copy below so those
        // messages are included.
        for (auto& key : ctx.UnreadKeys()) ctx.Fail(key, "unknown field of " + p.type);
        errors_.insert(errors_.end(), ctx.Errors().begin(), ctx.Errors().end());
    }
    pending_.clear();
    return errors_.empty();
}

void DocumentBuilder::DestroyBuilt() {
    // built_ holds just the top-level objects. pending_ is emptied too, as its entries point at
    // their components.
    for (GameObject* object : built_) Object::DestroyImmediate(object);
    built_.clear();
    pending_.clear();
}

}  // namespace engine
