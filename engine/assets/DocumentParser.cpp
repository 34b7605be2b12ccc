/*
 * Turns a document's text or JSON into a DocumentModel, collecting faults as lines in `errors`
 * rather than stopping at the first one. Load gets its JSON from ReadJson, Parse from a string,
 * and both end in FromJson, which runs Reader over the top-level objects; Reader::Node then
 * recurses into children. Success is judged by whether the shared error list grew, so a caller may
 * pass a list that already holds lines.
 */
#include "DocumentParser.h"

#include <fstream>
#include <set>
#include <sstream>

#include "JsonText.h"
#include "Prefab.h"
#include "Resources.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {
using nlohmann::json;

// The keys Node accepts. A key newly read there must be added here too, or documents using it are
// refused.
const std::set<std::string> kNodeKeys{"name",     "tag",   "layer",      "active",   "position",
                                      "rotation", "scale", "components", "children", "prefab"};

// Reads the nodes of one document. It holds only references, so the document name and the error
// list must outlive it.
class Reader {
public:
    Reader(const std::string& document, std::vector<std::string>& errors)
        : document_(document), errors_(errors) {}

    // Gives lines such as: Scenes/Home.json: object Cat/Tail: unknown key "colour".
    void Error(const std::string& objectPath, const std::string& message) {
        errors_.push_back(document_ + ": object " + objectPath + ": " + message);
    }

    // An absent key is no error and leaves `out` empty, so the model can tell "not given" from [0,
    // 0, 0]. Whole numbers are accepted as well as fractions.
    bool Vec3(const json& j, const char* key, const std::string& path, std::optional<glm::vec3>& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number()) {
            Error(path, std::string("\"") + key + "\" must be [x, y, z], got " + it->dump());
            return false;
        }
        out = glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
        return true;
    }

    // `fallback` names the node in messages while its own name is unknown.
    // The components' entries are moved out of `j` into the model.
    bool Node(json& j, const std::string& parentPath, const std::string& fallback, NodeEntry& out) {
        // Children add to the same list, so one bad descendant makes every node above it fail as
        // well.
        size_t errorsBefore = errors_.size();
        // The second child of Cat is "Cat/children[1]" here and becomes "Cat/Tail" once its name
        // is found below.
        std::string path = parentPath.empty() ? fallback : parentPath + "/" + fallback;
        if (!j.is_object()) {
            Error(path, std::string("expected an object, got ") + j.type_name());
            return false;
        }
        // Only improves the path at this point, so that errors about keys and the prefab already
        // carry the name; the name itself is checked further down.
        if (auto name = j.find("name");
            name != j.end() && name->is_string() && !name->get<std::string>().empty())
            path =
                parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();

        for (auto& [key, value] : j.items())
            if (!kNodeKeys.count(key)) Error(path, "unknown key \"" + key + "\"");

        if (auto prefab = j.find("prefab"); prefab != j.end()) {
            if (!prefab->is_string() || prefab->get<std::string>().empty()) {
                Error(path, "\"prefab\" must be a resource path, got " + prefab->dump());
            } else {
                // A failed load is reported and reading goes on, so the node's other faults show
                // up in the same run.
                out.prefab = Prefab::Load(prefab->get<std::string>());
                if (!out.prefab)
                    Error(path, "prefab \"" + prefab->get<std::string>() + "\" could not be loaded");
            }
        }

        if (auto name = j.find("name"); name != j.end()) {
            if (!name->is_string() || name->get<std::string>().empty())
                Error(path, "\"name\" must be a non-empty string, got " + name->dump());
            else if (name->get<std::string>().find('/') != std::string::npos)
                Error(path, "\"name\" must not contain '/'");
            else
                out.name = name->get<std::string>();
        } else if (out.prefab) {
            out.name = out.prefab->Root().name;
        } else if (!j.contains("prefab")) {
            Error(path, "has no \"name\"");
        }

        if (auto tag = j.find("tag"); tag != j.end()) {
            if (tag->is_string())
                out.tag = tag->get<std::string>();
            else
                Error(path, "\"tag\" must be a string, got " + tag->dump());
        }
        if (auto layer = j.find("layer"); layer != j.end()) {
            // Compared as 64-bit before narrowing: 4294967296 is refused here, where a plain int
            // could turn it into 0. A fraction such as 3.0 is refused too.
            if (layer->is_number_integer() && layer->get<int64_t>() >= 0 && layer->get<int64_t>() <= 31)
                out.layer = layer->get<int>();
            else
                Error(path, "\"layer\" must be an integer from 0 to 31, got " + layer->dump());
        }
        if (auto active = j.find("active"); active != j.end()) {
            if (active->is_boolean())
                out.active = active->get<bool>();
            else
                Error(path, "\"active\" must be true or false, got " + active->dump());
        }
        // The results can be ignored, since a failure has already lengthened the error list that
        // decides the return value.
        Vec3(j, "position", path, out.position);
        Vec3(j, "rotation", path, out.rotation);
        Vec3(j, "scale", path, out.scale);

        if (auto components = j.find("components"); components != j.end()) {
            if (!components->is_array()) {
                Error(path, "\"components\" must be a list");
            } else {
                for (size_t i = 0; i < components->size(); ++i) Component((*components)[i], path, i, out);
            }
        }

        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) {
                Error(path, "\"children\" must be a list");
            } else {
                // A failed child is left out, but its siblings are still read so that their errors
                // are reported too.
                for (size_t i = 0; i < children->size(); ++i) {
                    NodeEntry child;
                    if (Node((*children)[i], path, "children[" + std::to_string(i) + "]", child))
                        out.children.push_back(std::move(child));
                }
            }
        }
        return errors_.size() == errorsBefore;
    }

    // Returns nothing: Node notices a failure by the added error line, and the entry is then
    // absent from `out`.
    void Component(json& entry, const std::string& path, size_t index, NodeEntry& out) {
        std::string label = "components[" + std::to_string(index) + "]";
        if (!entry.is_object()) {
            Error(path, label + " must be an object, got " + entry.dump());
            return;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            Error(path, label + " has no \"type\"");
            return;
        }
        // Copied before the entry is moved away below, after which `type` may no longer be used.
        std::string typeName = type->get<std::string>();
        if (!ComponentRegistry::Has(typeName)) {
            Error(path, "unknown component type \"" + typeName + "\"");
            return;
        }
        ComponentEntry plan;
        plan.type = typeName;
        // Moving avoids copying large field trees but leaves null behind in the source, so the
        // same JSON cannot be read a second time.
        plan.fields = std::move(entry);
        // {"type": "CatController", "speed": 3} is kept as {"speed": 3}, so the field reader does
        // not meet "type" as a field.
        plan.fields.erase("type");
        out.components.push_back(std::move(plan));
    }

private:
    const std::string& document_;
    std::vector<std::string>& errors_;
};

}  // namespace

std::optional<DocumentModel> DocumentParser::Parse(const std::string& documentName, const std::string& text,
                                                  std::vector<std::string>& errors) {
    std::string error;
    auto parsed = ParseJson(text, error);
    if (!parsed) {
        errors.push_back(documentName + ": malformed JSON: " + error);
        return std::nullopt;
    }
    return FromJson(documentName, std::move(*parsed), errors);
}

std::optional<DocumentModel> DocumentParser::FromJson(const std::string& documentName, json root,
                                                     std::vector<std::string>& errors) {
    size_t errorsBefore = errors.size();
    if (!root.is_object()) {
        errors.push_back(documentName + ": expected an object {\"objects\": [...]}");
        return std::nullopt;
    }
    // Unknown top-level keys are noted without stopping, so the objects are still checked.
    for (auto& [key, value] : root.items())
        if (key != "objects") errors.push_back(documentName + ": unknown key \"" + key + "\"");
    auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        errors.push_back(documentName + ": \"objects\" must be a list");
        return std::nullopt;
    }
    DocumentModel doc;
    doc.name = documentName;
    // Refers to doc.name, so `doc` has to be declared first and keep its name while the reader is
    // in use.
    Reader reader(doc.name, errors);
    for (size_t i = 0; i < objects->size(); ++i) {
        NodeEntry node;
        if (reader.Node((*objects)[i], "", "objects[" + std::to_string(i) + "]", node))
            doc.objects.push_back(std::move(node));
    }
    // Measured against the starting count, so lines left by an earlier document do not fail this
    // one.
    if (errors.size() != errorsBefore) return std::nullopt;
    return doc;
}

// An absent file gives nullopt with no line added, while an unreadable or malformed one adds a
// line; callers tell the cases apart by that.
std::optional<json> DocumentParser::ReadJson(const std::string& path, std::vector<std::string>& errors) {
    auto file = Resources::FindFile(path, {"json"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in.is_open()) {
        errors.push_back(path + ".json: cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = ParseJson(text.str(), error);
    if (!parsed) errors.push_back(path + ".json: malformed JSON: " + error);
    return parsed;
}

// Passes on ReadJson's silence about an absent file, leaving it to the caller to decide whether
// that is an error.
std::optional<DocumentModel> DocumentParser::Load(const std::string& path, std::vector<std::string>& errors) {
    auto root = ReadJson(path, errors);
    if (!root) return std::nullopt;
    return FromJson(path + ".json", std::move(*root), errors);
}

}  // namespace engine
