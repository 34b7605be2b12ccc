/*
 * Builds a scene from its JSON document and hooks this into SceneManager. Load parses the
 * document, builds its objects as roots of the scene and then reads their fields, destroying what
 * it built when a field fails.
 */
#include "SceneDocument.h"

#include "DocumentBuilder.h"
#include "DocumentParser.h"
#include "Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

bool SceneDocument::Load(Scene& scene, const std::string& path) {
    std::vector<std::string> errors;
    auto document = DocumentParser::Load(path, errors);
    if (!document) {
        // Without error lines the document counts as absent, so the missing-resource line is
        // logged instead.
        if (errors.empty()) Resources::LogMissing(path);
        for (auto& line : errors) Log::Error(line);
        return false;
    }
    DeferredActivation batch;
    DocumentBuilder builder;
    builder.Build(*document, &scene, nullptr);
    if (!builder.ReadFields()) {
        builder.DestroyBuilt();
        for (auto& line : builder.Errors()) Log::Error(line);
        return false;
    }
    return true;
}

void InstallSceneDocumentLoader() {
    SceneManager::SetDocumentLoader(
        [](Scene& scene) { return SceneDocument::Load(scene, "Scenes/" + scene.name); },
        [](const std::string& name) { return Resources::FindFile("Scenes/" + name, {"json"}).has_value(); });
}

}  // namespace engine
