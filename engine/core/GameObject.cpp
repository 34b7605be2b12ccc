/*
 * Keeps the tree of objects and decides when their components wake up, switch on and off, and are
 * torn down. A parent, or the scene for a root, owns an object through shared_ptr while the links
 * back up are plain pointers, so code that unlinks an object first takes a shared_ptr to it.
 * Components that become active go through ActivateComponent at once, or wait in a shared pending
 * list while a DeferredActivation is alive. Callbacks may change the tree, so the walks that run
 * them go over copies of the lists.
 */
#include "GameObject.h"

#include <algorithm>

#include "ComponentRegistry.h"
#include "FrameLoop.h"
#include "Log.h"
#include "Routine.h"
#include "Scene.h"
#include "SceneManager.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
int g_batchDepth = 0;
// Weak, so a component freed before the batch ends is skipped instead of being kept alive by the
// list.
std::vector<std::weak_ptr<Component>> g_pendingActivation;

}  // namespace

// Brings one component up as far as its state allows; calling it again is harmless, because
// awoken_ and enabledCalled_ let each callback through only when it is due. A disabled component
// on an active object still gets Awake.
void GameObject::ActivateComponent(Component& c) {
    if (!c.gameObject() || !c.gameObject()->activeInHierarchy() || c.IsDestroyed()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked afresh because Awake may have disabled or destroyed the component, or deactivated
    // its object.
    if (c.enabled() && !c.enabledCalled_ && !c.IsDestroyed() && c.gameObject()->activeInHierarchy()) {
        // Set before OnEnable runs, so that an OnEnable which deactivates its own object gets the
        // matching OnDisable from PropagateActive.
        c.enabledCalled_ = true;
        FrameLoop::NoteEnabled(&c);
        c.OnEnable();
    }
}

namespace {
// Empty parts are dropped: "/a//b/" gives {"a", "b"}, and "" gives no parts.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Matches parts[index] among the children and recurses for the rest. Siblings may share a name, so
// when the first match lacks the remaining path the next one is tried.
GameObject* FindInChildren(const GameObject& from, const std::vector<std::string>& parts, size_t index) {
    if (index == parts.size()) return const_cast<GameObject*>(&from);
    for (auto& child : from.children())
        if (!child->IsDestroyed() && child->name == parts[index])
            if (auto* found = FindInChildren(*child, parts, index + 1)) return found;
    return nullptr;
}

// Like FindInChildren, over active children only, and "*" stands for any one name.
GameObject* FindActiveInChildren(const GameObject& from, const std::vector<std::string>& parts,
                                 size_t index) {
    if (index == parts.size()) return const_cast<GameObject*>(&from);
    for (auto& child : from.children())
        if (!child->IsDestroyed() && child->activeSelf() &&
            (parts[index] == "*" || child->name == parts[index]))
            if (auto* found = FindActiveInChildren(*child, parts, index + 1)) return found;
    return nullptr;
}

template <class Visit>
void VisitAll(GameObject& g, Visit& visit) {
    visit(g);
    // The copy holds the children by shared_ptr, so a visit may add or remove some without
    // upsetting the loop.
    for (auto& child : std::vector<std::shared_ptr<GameObject>>(g.children())) VisitAll(*child, visit);
}

template <class Visit>
void VisitLoaded(Visit visit) {
    auto visitScene = [&](Scene& s) {
        for (auto& root : std::vector<std::shared_ptr<GameObject>>(s.GetRootGameObjects()))
            VisitAll(*root, visit);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) visitScene(*SceneManager::GetSceneAt(i));
    // Visited last, so on equal names an object in an ordinary scene is found first.
    visitScene(SceneManager::DontDestroyOnLoadScene());
}
}  // namespace

// ---- Object ----

Object::Object() : instanceId_(g_nextInstanceId++) {}

// With no delay QueueDestroy sets destroyed_ at once, so a second call returns here; the teardown
// itself waits for the end of the frame.
void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    FrameLoop::QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    // DoDestroy takes the object out of its owner's list, which may hold the last other reference.
    auto keep = object->shared_from_this();
    object->DoDestroy();
}

// ---- deferred activation ----

DeferredActivation::DeferredActivation() {
    ++g_batchDepth;
}
DeferredActivation::~DeferredActivation() {
    if (--g_batchDepth > 0) return;
    // Moved out first, since Awake and OnEnable may open a batch of their own and refill the list.
    // The depth is already 0 here, so what they add outside such a batch activates immediately.
    auto pending = std::move(g_pendingActivation);
    g_pendingActivation.clear();
    for (auto& weak : pending)
        if (auto c = weak.lock()) GameObject::ActivateComponent(*c);
}

// ---- GameObject ----

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    if (parent) {
        auto g = std::make_shared<GameObject>();
        g->name = name;
        g->transform_ = std::make_shared<Transform>();
        g->AttachComponent(g->transform_);
        g->parent_ = parent;
        g->scene_ = parent->scene_;
        parent->children_.push_back(g);
        return g.get();
    }
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) scene = SceneManager::LoadScene("Untitled", LoadSceneMode::Additive);
    return CreateIn(*scene, name);
}

GameObject* GameObject::CreateIn(Scene& scene, const std::string& name) {
    auto g = std::make_shared<GameObject>();
    g->name = name;
    g->scene_ = &scene;
    g->transform_ = std::make_shared<Transform>();
    scene.roots_.push_back(g);
    g->AttachComponent(g->transform_);
    return g.get();
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    VisitLoaded([&](GameObject& g) {
        // The first name may match at any depth, not only a root; the remaining parts must then
        // follow child by child.
        if (found || g.IsDestroyed() || !g.activeInHierarchy() || g.name != parts[0]) return;
        if (auto* hit = FindActiveInChildren(g, parts, 1)) found = hit;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    VisitLoaded([&](GameObject& g) {
        if (!g.IsDestroyed() && g.activeInHierarchy() && g.tag == tag) out.push_back(&g);
    });
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent both states are false, so only the flag changes and no callback
    // runs.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

// Switching on may be deferred, but OnDisable is delivered at once, and only to components whose
// OnEnable went out. Children with their own flag off are skipped, since their effective state
// does not change.
void GameObject::PropagateActive(bool nowActive) {
    auto keep = shared_from_this();
    for (auto& c : std::vector<std::shared_ptr<Component>>(components_)) {
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            if (g_batchDepth > 0)
                g_pendingActivation.push_back(c);
            else
                ActivateComponent(*c);
        } else if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (auto& child : std::vector<std::shared_ptr<GameObject>>(children_))
        if (child->activeSelf_ && !child->IsDestroyed()) child->PropagateActive(nowActive);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walks up from the new parent; meeting this object there means the move would close a loop.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("cannot make " + name + " a child of its own descendant");
            return;
        }
    glm::vec3 pos{}, scale{};
    glm::quat rot{};
    // Read before the move, because world values depend on the old parents.
    if (worldPositionStays) {
        pos = transform_->position();
        rot = transform_->rotation();
        scale = transform_->lossyScale();
    }
    bool wasActive = activeInHierarchy();
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    ++hierarchyVersion_;
    DetachFromParentOrScene();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(self);
        SetSceneRecursive(newParent->scene_);
    } else {
        parent_ = nullptr;
        Scene* s = scene_ ? scene_ : SceneManager::GetActiveScene();
        if (!s) s = SceneManager::LoadScene("Untitled", LoadSceneMode::Additive);
        s->roots_.push_back(self);
        SetSceneRecursive(s);
    }
    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        // Local scale is world scale over parent scale: 2 under a parent of 4 becomes 0.5. The
        // lower bound avoids dividing by a zero parent scale.
        glm::vec3 parentScale = parent_ ? parent_->transform_->lossyScale() : glm::vec3(1.0f);
        transform_->localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    // Compared after the pose is restored, so OnEnable and OnDisable see the object in its final
    // place.
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void GameObject::DetachFromParentOrScene() {
    // children_ only completes the expression; with neither parent nor scene the next line returns
    // before the list is used.
    auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    if (!parent_ && !scene_) return;
    list.erase(std::remove_if(list.begin(), list.end(), [this](auto& g) { return g.get() == this; }),
               list.end());
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& child : children_) child->SetSceneRecursive(s);
}

// Unlike Find, this also reaches inactive objects and takes "*" literally; an empty path returns
// this object.
GameObject* GameObject::FindChild(const std::string& path) const {
    auto parts = SplitPath(path);
    return FindInChildren(*this, parts, 0);
}

// The owner is set before activation, as ActivateComponent ignores a component without one. On an
// inactive object the component waits for PropagateActive.
void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    components_.push_back(c);
    FrameLoop::Register(c.get());
    if (!activeInHierarchy()) return;
    if (g_batchDepth > 0)
        g_pendingActivation.push_back(c);
    else
        ActivateComponent(*c);
}

// The new transform takes over the local pose and the first place in the component list.
void GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
    if (transform_) {
        t->localPosition = transform_->localPosition;
        t->localRotation = transform_->localRotation;
        t->localScale = transform_->localScale;
        auto old = transform_;
        components_.erase(std::remove(components_.begin(), components_.end(), old), components_.end());
        old->destroyed_ = true;
    }
    transform_ = t;
    t->gameObject_ = this;
    components_.insert(components_.begin(), t);
    FrameLoop::Register(t.get());
    if (activeInHierarchy()) {
        if (g_batchDepth > 0)
            g_pendingActivation.push_back(t);
        else
            ActivateComponent(*t);
    }
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    if (auto t = std::dynamic_pointer_cast<Transform>(c))
        ReplaceTransform(t);
    else
        AttachComponent(std::move(c));
    return raw;
}

void GameObject::DoDestroy() {
    // The flag alone does not mean torn down, because Destroy sets it ahead of time; the missing
    // transform does.
    if (destroyed_ && !transform_) return;
    auto keep = shared_from_this();
    destroyed_ = true;
    // Children and components go first, while this object's parent, scene and transform are still
    // in place. Each child removes itself from children_, hence the copy.
    for (auto& child : std::vector<std::shared_ptr<GameObject>>(children_)) child->DoDestroy();
    for (auto& c : std::vector<std::shared_ptr<Component>>(components_)) c->DoDestroy();
    DetachFromParentOrScene();
    children_.clear();
    components_.clear();
    transform_.reset();
    parent_ = nullptr;
    scene_ = nullptr;
}

}  // namespace engine
