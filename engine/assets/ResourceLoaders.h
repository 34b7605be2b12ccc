#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/ComponentRegistry.h"

namespace engine {

// Typed resource loading: one loader per resource type, and a cache of what they produced keyed by
// type and resource path. Textures, clips, prefabs and materials register here; callers go through
// Resources::Load<T>(path). Everything runs on the main thread.
//
//   ResourceLoaders::Register<Prefab>([](const std::string& path) { return Prefab::Parse(...); });
//   std::shared_ptr<Prefab> kitten = Resources::Load<Prefab>("CatPrefabs/Kitten");
//
// A loader returns nullptr when it cannot produce the resource (it may log why); the registry then
// logs "<path>丢失" and returns nullptr. Failures are not cached, successes are kept until ClearCache.
class ResourceLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    // Replaces any loader of T and forgets the cached resources of T.
    template <class T>
    static void Register(Loader<T> loader) {
        RegisterErased(typeid(T),
                       [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                           return loader(path);
                       });
    }

    template <class T>
    static bool Has() {
        return HasErased(typeid(T));
    }

    // The cached resource, else the loader's result (cached when not null). nullptr with an error line
    // when no loader of T is registered or the loader produced nothing.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), TypeName<T>(), path));
    }

    // The cached resource, or nullptr when none is cached; never loads.
    template <class T>
    static std::shared_ptr<T> Cached(const std::string& path) {
        return std::static_pointer_cast<T>(CachedErased(typeid(T), path));
    }

    // Number of cached resources (all types).
    static size_t CachedCount();
    // Forgets every cached resource; loaders stay.
    static void ClearCache();
    // Forgets loaders and cache (tear-down and tests).
    static void Reset();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static bool HasErased(std::type_index type);
    static std::shared_ptr<void> CachedErased(std::type_index type, const std::string& path);
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& typeName,
                                            const std::string& path);
};

}  // namespace engine
