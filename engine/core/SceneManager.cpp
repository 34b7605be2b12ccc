/*
 * Keeps the loaded scenes and turns scene names into built scenes, at once or over several frames.
 * Loads by name, by build index and from the queue all end in DoLoad, which creates the Scene,
 * fills it through a registered builder or the document loader, and then tells the loaded
 * listeners. Async requests wait in one queue that UpdateAsyncOperations advances from the front.
 * The functions share one state object that owns the scenes, so the plain pointers handed out last
 * only until the scene is unloaded. The persistent scene is held outside the list, which is why
 * loads and unloads pass it by.
 */
#include "SceneManager.h"

#include <algorithm>
#include <map>

#include "GameObject.h"
#include "Log.h"

namespace engine {
namespace {
struct SceneManagerState {
    std::vector<std::string> buildList;
    std::map<std::string, SceneManager::Builder> builders;
    std::function<bool(Scene&)> documentLoader;
    std::function<bool(const std::string&)> hasDocument;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Null, or a scene owned by `scenes`; code that takes a scene off the list has to move this
    // pointer as well.
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> loadedListeners;
    std::vector<std::function<void(const std::string&)>> unloadedListeners;
};
SceneManagerState& Manager() {
    // Built on first use, so registrations made during static initialisation of other files find
    // it ready.
    static SceneManagerState state;
    return state;
}

void DestroyScene(Scene& scene) {
    // Iterates over a copy, which keeps the roots alive and the range fixed even if destruction
    // edits the scene's own root list.
    for (auto& root : std::vector<std::shared_ptr<GameObject>>(scene.GetRootGameObjects()))
        Object::DestroyImmediate(root.get());
}
}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> names) { Manager().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return Manager().buildList; }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = Manager().buildList;
    // If a name is listed twice, the first index wins.
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string SceneManager::NameOfBuildIndex(int index) {
    auto& list = Manager().buildList;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}

void SceneManager::RegisterBuilder(const std::string& sceneName, Builder builder) {
    Manager().builders[sceneName] = std::move(builder);
}

void SceneManager::SetDocumentLoader(std::function<bool(Scene&)> loader,
                                     std::function<bool(const std::string&)> hasDocument) {
    Manager().documentLoader = std::move(loader);
    Manager().hasDocument = std::move(hasDocument);
}

bool SceneManager::CanLoad(const std::string& sceneName) {
    // "Untitled" is the built-in empty scene: it needs neither a builder nor a document.
    if (sceneName == "Untitled" || Manager().builders.count(sceneName)) return true;
    if (!Manager().documentLoader) return false;
    if (Manager().hasDocument) return Manager().hasDocument(sceneName);
    Scene probe;
    probe.name = sceneName;
    DeferredActivation batch;  // the probe's objects go again before any of them wakes
    bool ok = Manager().documentLoader(probe);
    // Also clears what a loader that returned false may have left half built.
    DestroyScene(probe);
    return ok;
}

Scene* SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    auto& s = Manager();
    auto builder = s.builders.find(name);
    // Refuses the name before anything is unloaded, so the current scenes stay. With a document
    // loader installed, a name without content shows up only when the loader returns false, after
    // Single mode has emptied the list.
    if (builder == s.builders.end() && name != "Untitled" && !s.documentLoader) {
        Log::Error("scene " + name + " 丢失");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // The list is moved out first, so code run by the destruction or by a listener no longer
        // finds the old scenes through the manager.
        auto old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& scene : old) {
            DestroyScene(*scene);
            for (auto& l : s.unloadedListeners) l(scene->name);
        }
    }
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->buildIndex = BuildIndexOf(name);
    Scene* raw = scene.get();
    // Listed before it is built, so a builder can already look the scene up by name; isLoaded()
    // stays false until the build has succeeded.
    s.scenes.push_back(std::move(scene));
    // Single mode has just cleared the active scene, so the new one takes its place. An additive
    // load leaves an existing active scene alone.
    if (!s.active) s.active = raw;
    bool built = true;
    {
        DeferredActivation batch;  // every object of the scene is complete before any Awake
        if (builder != s.builders.end())
            builder->second(*raw);
        else if (name != "Untitled")
            built = s.documentLoader(*raw);
    }
    if (!built) {
        Log::Error("scene " + name + " 丢失");
        UnloadScene(name);
        return nullptr;
    }
    raw->loaded_ = true;
    // Calls a copy of the list, so a listener may add another one; the newcomer is first called on
    // the next load.
    for (auto& l : std::vector(s.loadedListeners)) l(*raw, mode);
    return raw;
}

Scene* SceneManager::LoadScene(const std::string& sceneName, LoadSceneMode mode) { return DoLoad(sceneName, mode); }

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    // An index outside the build list comes back as an empty name and is stopped here.
    if (name.empty()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->kind = AsyncOperation::Kind::Load;
    op->sceneName = sceneName;
    op->mode = mode;
    // Only queues the request. The caller shares the operation with the queue and can still set
    // `completed` or `allowSceneActivation` before the next update.
    Manager().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(NameOfBuildIndex(buildIndex), mode);
}

bool SceneManager::UnloadScene(const std::string& sceneName) {
    auto& s = Manager();
    for (auto it = s.scenes.begin(); it != s.scenes.end(); ++it) {
        if ((*it)->name != sceneName) continue;
        // Takes ownership before erasing the entry, so the scene outlives its place in the list
        // until its objects are destroyed and the listeners have run.
        std::unique_ptr<Scene> scene = std::move(*it);
        s.scenes.erase(it);
        // With scenes A, B and C loaded and A active, unloading A makes B active; unloading the
        // last scene leaves null.
        if (s.active == scene.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        DestroyScene(*scene);
        for (auto& l : std::vector(s.unloadedListeners)) l(sceneName);
        return true;
    }
    return false;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& sceneName) {
    auto op = std::make_shared<AsyncOperation>();
    op->kind = AsyncOperation::Kind::Unload;
    op->sceneName = sceneName;
    Manager().operations.push_back(op);
    return op;
}

void SceneManager::UpdateAsyncOperations() {
    auto& ops = Manager().operations;
    // Operations run one after another, in the order asked for.
    if (ops.empty()) return;
    // This copy of the shared pointer keeps the operation alive after it leaves the queue, for the
    // `completed` call at the end.
    auto op = ops.front();
    if (op->kind == AsyncOperation::Kind::Unload) {
        UnloadScene(op->sceneName);
    } else {
        // From 0, three calls bring progress to 0.3, 0.6 and 0.9, and the fourth builds the scene
        // if activation is allowed. The climb is only counted; the whole load happens in that one
        // DoLoad call.
        if (op->progress < 0.9f) {
            op->progress = std::min(0.9f, op->progress + 0.3f);
            return;
        }
        // A load held back here stays at the front, so later operations, unloads included, wait
        // behind it.
        if (!op->allowSceneActivation) return;
        DoLoad(op->sceneName, op->mode);
    }
    op->progress = 1.0f;
    // Means that the attempt is over: the results of DoLoad and UnloadScene are not looked at.
    op->isDone = true;
    ops.erase(ops.begin());
    // Called after the operation has left the queue, so the callback can queue a new one.
    if (op->completed) op->completed(*op);
}

Scene* SceneManager::GetActiveScene() { return Manager().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    // Accepts only scenes in the list. Null or the persistent scene gives false and leaves the
    // active scene unchanged.
    for (auto& s : Manager().scenes)
        if (s.get() == scene) {
            Manager().active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : Manager().scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Manager().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = Manager().scenes;
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index].get() : nullptr;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& s = Manager();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->name = "DontDestroyOnLoad";
        // Set by hand because this scene never goes through DoLoad.
        s.persistent->loaded_ = true;
    }
    return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    // Only roots belong in a scene's root list, so a child leaves its parent first.
    if (root->parent()) root->SetParent(nullptr);
    Scene& target = DontDestroyOnLoadScene();
    if (root->scene() == &target) return;
    // Holds the object while it is between its old owner and the new root list.
    auto self = std::static_pointer_cast<GameObject>(root->shared_from_this());
    root->DetachFromParentOrScene();
    target.roots_.push_back(self);
    root->SetSceneRecursive(&target);
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    Manager().loadedListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneUnloadedListener(std::function<void(const std::string&)> listener) {
    Manager().unloadedListeners.push_back(std::move(listener));
}

void SceneManager::Reset() {
    auto& s = Manager();
    // Pending operations are dropped without their `completed` being called. The build list,
    // builders and document loader survive a reset.
    s.operations.clear();
    auto scenes = std::move(s.scenes);
    s.scenes.clear();
    s.active = nullptr;
    for (auto& scene : scenes) DestroyScene(*scene);
    if (s.persistent) DestroyScene(*s.persistent);
    // The next call to DontDestroyOnLoadScene makes a fresh one.
    s.persistent.reset();
    s.loadedListeners.clear();
    s.unloadedListeners.clear();
}

}  // namespace engine
