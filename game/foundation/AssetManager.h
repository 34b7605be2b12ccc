#pragma once
#include <functional>
#include <memory>
#include <string>

#include "CatGrowState.h"
#include "engine/assets/Resources.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

// The game's art by name: each operation loads the resource at its folder + name. When it is missing
// the line "<name>丢失" is logged and nothing returned.
//
// The kinds of resource (models, materials, animation clips, sprites, textures) belong to the engine
// modules that draw and animate them. Each kind is a C++ type, and the module (or the start-up code)
// registers one loader per type with SetLoader<T>(); a loader turns a resource path such as
// "CatMat/Cat1_Body" into the resource and returns nullptr when there is none (without logging).
// Until a loader is registered every load of that type counts as missing.
//
//   AssetManager::SetLoader<engine::Texture>([](const std::string& path) { ... });
//   auto nest = AssetManager::LoadCatTexture(catBase.NestTex);
//   auto clip = AssetManager::LoadAnimationClip<engine::AnimationClip>("Cat_Walk");
class AssetManager {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& resourcePath)>;

    template <class T>
    static void SetLoader(Loader<T> loader) {
        LoaderOf<T>() = std::move(loader);
    }
    template <class T>
    static bool HasLoader() {
        return static_cast<bool>(LoaderOf<T>());
    }

    // folder + name through the loader of T; nullptr and "<name>丢失" when absent.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& folder, const std::string& name) {
        std::shared_ptr<T> resource;
        if (auto& loader = LoaderOf<T>()) resource = loader(folder + name);
        if (!resource) engine::Resources::LogMissing(name);
        return resource;
    }

    // "CatPrefabs/Kitten" or "CatPrefabs/Teen".
    template <class Model>
    static std::shared_ptr<Model> GetCatPrefab(CatGrowState catGrowState) {
        return Load<Model>("CatPrefabs/", CatGrowStateName(catGrowState));
    }
    template <class Material>
    static std::shared_ptr<Material> LoadMaterial(const std::string& materialName) {
        return Load<Material>("CatMat/", materialName);
    }
    template <class Clip>
    static std::shared_ptr<Clip> LoadAnimationClip(const std::string& clipName) {
        return Load<Clip>("Clips/", clipName);
    }
    template <class Model>
    static std::shared_ptr<Model> LoadInteractableItem(const std::string& itemName) {
        return Load<Model>("InteractableItem/", itemName);
    }
    template <class Model>
    static std::shared_ptr<Model> LoadGift(const std::string& itemName) {
        return Load<Model>("GiftBox/", itemName);
    }
    template <class Sprite = engine::Sprite>
    static std::shared_ptr<Sprite> LoadCatIconSprite(const std::string& spriteName) {
        return Load<Sprite>("CatSprite/", spriteName);
    }
    template <class Sprite = engine::Sprite>
    static std::shared_ptr<Sprite> LoadDressIconSprite(const std::string& spriteName) {
        return Load<Sprite>("DressSprite/", spriteName);
    }
    template <class Sprite = engine::Sprite>
    static std::shared_ptr<Sprite> LoadDecorateTexture(const std::string& textureName) {
        return Load<Sprite>("DecoratreTexture/", textureName);
    }
    template <class Texture = engine::Texture>
    static std::shared_ptr<Texture> LoadCatTexture(const std::string& textureName) {
        return Load<Texture>("CatTexture/", textureName);
    }
    template <class Texture = engine::Texture>
    static std::shared_ptr<Texture> LoadGiftTexture(const std::string& textureName) {
        return Load<Texture>("GiftBox/", textureName);
    }
    template <class Texture = engine::Texture>
    static std::shared_ptr<Texture> LoadTileTexture(const std::string& textureName) {
        return Load<Texture>("TileTexture/", textureName);
    }
    template <class Texture = engine::Texture>
    static std::shared_ptr<Texture> LoadDecorateIconTexture(const std::string& textureName) {
        return Load<Texture>("Decorate/", textureName);
    }

private:
    template <class T>
    static Loader<T>& LoaderOf() {
        static Loader<T> loader;
        return loader;
    }
};
