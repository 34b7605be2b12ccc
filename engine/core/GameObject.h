#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A node of a scene: name, tag, layer, active flag, a Transform, children and components.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an object under `parent`, or as a root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Creates a root object in the given scene.
    static GameObject* CreateIn(Scene& scene, const std::string& name);

    // The first active object of any loaded scene with this name (or path "a/b"), or nullptr. A "*"
    // after the first name stands for any one name: "RubbishParent/*" is some active piece.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Grows each time any object changes parent, for what is worked out from the parents and kept.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    Scene* scene() const { return scene_; }
    // A descendant by path of names separated by '/'.
    GameObject* FindChild(const std::string& path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered type name (see ComponentRegistry); nullptr for an unknown name.
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    GameObject() = default;

protected:
    void DoDestroy() override;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class FrameLoop;
    friend class DeferredActivation;
    friend class SceneManager;
    static void ActivateComponent(Component& c);
    static inline uint64_t hierarchyVersion_ = 0;
    void AttachComponent(std::shared_ptr<Component> c);
    void ReplaceTransform(std::shared_ptr<Transform> t);
    void PropagateActive(bool nowActive);
    void SetSceneRecursive(Scene* s);
    void DetachFromParentOrScene();

    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine

#include "Component.h"
#include "Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

namespace engine {
// While one of these is alive, components added (or objects activated) wait with Awake and OnEnable
// until the outermost one ends; scene and prefab loading set all fields first this way.
class DeferredActivation {
public:
    DeferredActivation();
    ~DeferredActivation();
    DeferredActivation(const DeferredActivation&) = delete;
    DeferredActivation& operator=(const DeferredActivation&) = delete;
};
}  // namespace engine
