/*
 * Connects the asset manager to the engine's loaders for the kinds of resource a cat uses. Loaders
 * that are already registered are kept, so repeated calls, one for each cat's animation
 * controller, do no harm.
 */
#include "CatAssetLoaders.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/foundation/AssetManager.h"
#include "game/ui/UIIcons.h"

namespace {

// Asking for the file first lets a missing resource end as null without calling the engine loader
// at all.
bool HasDocument(const std::string& path) {
    return engine::Resources::FindFile(path, {"json"}).has_value();
}

}  // namespace

void EnsureCatAssetLoaders() {
    if (!AssetManager::HasLoader<engine::AnimationClip>())
        AssetManager::SetLoader<engine::AnimationClip>([](const std::string& path) {
            return HasDocument(path) ? engine::AnimationClip::Load(path) : nullptr;
        });
    if (!AssetManager::HasLoader<engine::Material>()) {
        // Materials are loaded through engine::Resources, which needs a loader of its own, so that
        // one is registered first if it is absent. Clips and prefabs call their Load function
        // directly and need no such step.
        if (!engine::ResourceLoaders::Has<engine::Material>())
            engine::ResourceLoaders::Register<engine::Material>(
                [](const std::string& path) { return engine::Material::Load(path); });
        AssetManager::SetLoader<engine::Material>([](const std::string& path) {
            return HasDocument(path) ? engine::Resources::Load<engine::Material>(path) : nullptr;
        });
    }
    UIIcons::InstallTextureLoader();  // picture files, else the drawn nest textures
    if (!AssetManager::HasLoader<engine::Prefab>())
        AssetManager::SetLoader<engine::Prefab>(
            [](const std::string& path) { return HasDocument(path) ? engine::Prefab::Load(path) : nullptr; });
}
