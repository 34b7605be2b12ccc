#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>

#include "DocumentModel.h"

namespace engine {

class GameObject;

// A reusable object tree read from a prefab document: the document form of SceneDocument.h with
// exactly one top-level object. References inside a prefab start with that object's name, as the
// prefab writes it, whatever an instance is later called.
//
//   auto kitten = Prefab::Load("CatPrefabs/Kitten");       // read once, then cached
//   GameObject* cat = kitten->Instantiate(house, glm::vec3(1, 0, 2));
class Prefab {
public:
    // Through Resources::Load<Prefab>: cached by path; nullptr (with error lines and "<path>丢失")
    // when the document is absent or bad.
    static std::shared_ptr<Prefab> Load(const std::string& path);
    // A prefab from a text in hand; nullptr after logging what is wrong. `documentName` names it in
    // messages.
    static std::shared_ptr<Prefab> Parse(const std::string& documentName, const std::string& text);

    // A fresh copy under `parent` (a root of the active scene when null), built with its fields set
    // before any Awake. `position` and `rotation` are world values; left out, the prefab's own local
    // ones stay. nullptr after logging when a field of the copy cannot be set; nothing is left behind.
    GameObject* Instantiate(GameObject* parent = nullptr, std::optional<glm::vec3> position = std::nullopt,
                            std::optional<glm::quat> rotation = std::nullopt) const;

    const std::string& DocumentName() const { return document_.name; }
    const NodeEntry& Root() const { return document_.objects.front(); }
    const DocumentModel& Document() const { return document_; }

    // Registers the loader used by Load (done by Load itself when none is registered).
    static void RegisterLoader();

private:
    static std::shared_ptr<Prefab> FromDocument(std::optional<DocumentModel> document,
                                                std::vector<std::string>& errors);
    DocumentModel document_;
};

}  // namespace engine
