#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a named forest of game objects.
class Scene {
public:
    std::string name;
    int buildIndex = -1;

    const std::vector<std::shared_ptr<GameObject>>& GetRootGameObjects() const { return roots_; }
    // A root by name, or a descendant by path "root/child/...".
    GameObject* Find(const std::string& path) const;
    bool isLoaded() const { return loaded_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    std::vector<std::shared_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

}  // namespace engine
