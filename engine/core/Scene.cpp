/*
 * Looks up a scene's game objects by root name, or by slash path through GameObject::FindChild.
 */
#include "Scene.h"

#include "GameObject.h"

namespace engine {

GameObject* Scene::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    // Roots may share names, so a failed path continues with the next.
    for (auto& root : roots_) {
        if (root->IsDestroyed() || root->name != rootName) continue;
        if (slash == std::string::npos) return root.get();
        if (auto* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
