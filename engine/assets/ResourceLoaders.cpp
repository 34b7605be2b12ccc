#include "ResourceLoaders.h"

#include <map>
#include <utility>

#include "Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct LoaderState {
    std::map<std::type_index, ResourceLoaders::Loader<void>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};
LoaderState& Loaders() {
    static LoaderState state;
    return state;
}
}  // namespace

void ResourceLoaders::RegisterErased(std::type_index type, ErasedLoader loader) {
    auto& s = Loaders();
    s.loaders[type] = std::move(loader);
    for (auto it = s.cache.begin(); it != s.cache.end();)
        it = it->first.first == type ? s.cache.erase(it) : std::next(it);
}

bool ResourceLoaders::HasErased(std::type_index type) {
    return Loaders().loaders.count(type) > 0;
}

std::shared_ptr<void> ResourceLoaders::CachedErased(std::type_index type, const std::string& path) {
    auto& cache = Loaders().cache;
    auto hit = cache.find(std::make_pair(type, path));
    return hit == cache.end() ? nullptr : hit->second;
}

std::shared_ptr<void> ResourceLoaders::LoadErased(std::type_index type, const std::string& typeName,
                                                  const std::string& path) {
    auto& s = Loaders();
    auto key = std::make_pair(type, path);
    if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("no loader for resources of type " + typeName + " (asked for " + path + ")");
        return nullptr;
    }
    // Copied: a loader may load further resources (a prefab its nested prefabs) and so touch the map.
    ErasedLoader load = loader->second;
    std::shared_ptr<void> resource = load(path);
    if (!resource) {
        Resources::LogMissing(path);
        return nullptr;
    }
    s.cache[key] = resource;
    return resource;
}

size_t ResourceLoaders::CachedCount() {
    return Loaders().cache.size();
}
void ResourceLoaders::ClearCache() {
    Loaders().cache.clear();
}

void ResourceLoaders::Reset() {
    Loaders().cache.clear();
    Loaders().loaders.clear();
}

}  // namespace engine
