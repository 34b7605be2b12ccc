/*
 * Turns a document with exactly one top-level object into a Prefab and builds copies of it on
 * request. Load goes through the ResourceLoaders cache, whose registered callback parses the file,
 * while Parse takes a text and bypasses that cache; both end in FromDocument. Instantiate builds
 * the stored document afresh on each call, so one Prefab can serve many instances.
 */
#include "Prefab.h"

#include <algorithm>

#include "DocumentBuilder.h"
#include "DocumentParser.h"
#include "ResourceLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// Prefabs being read right now, outermost first: a prefab that nests itself would never finish.
std::vector<std::string>& LoadingChain() {
    static std::vector<std::string> chain;
    return chain;
}

void LogAll(const std::vector<std::string>& errors) {
    for (auto& line : errors) Log::Error(line);
}
}  // namespace

std::shared_ptr<Prefab> Prefab::FromDocument(std::optional<DocumentModel> document,
                                             std::vector<std::string>& errors) {
    // A document that did not parse passes through as null; its reasons are whatever the parser
    // put in `errors`.
    if (!document) return nullptr;
    if (document->objects.size() != 1) {
        errors.push_back(document->name + ": a prefab holds exactly one top-level object, this one has " +
                         std::to_string(document->objects.size()));
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->document_ = std::move(*document);
    return prefab;
}

void Prefab::RegisterLoader() {
    ResourceLoaders::Register<Prefab>([](const std::string& path) -> std::shared_ptr<Prefab> {
        auto& chain = LoadingChain();
        // The cache cannot catch a cycle, since a path is stored there only after its loader
        // returns. When A nests B and B nests A, the chain holds A, B as A is asked for again, and
        // the log ends in "A -> B -> A".
        if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
            std::string cycle;
            for (auto& p : chain) cycle += p + " -> ";
            Log::Error(path + ".json: the prefab contains itself: " + cycle + path);
            return nullptr;
        }
        chain.push_back(path);
        std::vector<std::string> errors;
        auto prefab = FromDocument(DocumentParser::Load(path, errors), errors);
        chain.pop_back();
        LogAll(errors);
        return prefab;
    });
}

std::shared_ptr<Prefab> Prefab::Load(const std::string& path) {
    if (!ResourceLoaders::Has<Prefab>()) RegisterLoader();
    return ResourceLoaders::Load<Prefab>(path);
}

std::shared_ptr<Prefab> Prefab::Parse(const std::string& documentName, const std::string& text) {
    std::vector<std::string> errors;
    auto prefab = FromDocument(DocumentParser::Parse(documentName, text, errors), errors);
    LogAll(errors);
    return prefab;
}

GameObject* Prefab::Instantiate(GameObject* parent, std::optional<glm::vec3> position,
                                std::optional<glm::quat> rotation) const {
    Scene* scene = parent ? parent->scene() : SceneManager::GetActiveScene();
    if (!parent && !scene) scene = SceneManager::LoadScene("Untitled", LoadSceneMode::Additive);
    // Declared before Build so that it spans building, field reading and the failure path: no
    // Awake may see a half-filled copy.
    DeferredActivation batch;
    DocumentBuilder builder;
    auto made = builder.Build(document_, scene, parent);
    if (!builder.ReadFields()) {
        builder.DestroyBuilt();
        LogAll(builder.Errors());
        return nullptr;
    }
    // FromDocument accepted exactly one top-level object, so the first one built is the root of
    // the copy.
    GameObject* root = made.front();
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    return root;
}

}  // namespace engine
