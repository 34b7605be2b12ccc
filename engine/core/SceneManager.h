#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load or unload spread over frames. `progress` climbs to 0.9 while loading and then waits
// for `allowSceneActivation`; activation builds the scene, sets progress 1 and isDone.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
};

// Scenes by build index or name. A scene's content comes from a builder registered in code under its
// name, or else from the scene document loader (the assets module installs one reading
// "Scenes/<name>.json").
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // The build list: index -> scene name.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();
    static int BuildIndexOf(const std::string& name);
    // "" when the index is outside the list.
    static std::string NameOfBuildIndex(int index);

    static void RegisterBuilder(const std::string& sceneName, Builder builder);
    // Used when no builder is registered; returns false when it has no content for the name.
    // `hasDocument` answers CanLoad without building anything; without it CanLoad builds the scene
    // into a throw-away probe (no Awake runs there).
    static void SetDocumentLoader(std::function<bool(Scene&)> loader,
                                  std::function<bool(const std::string&)> hasDocument = {});
    static bool CanLoad(const std::string& sceneName);

    // Loads at once. Single mode unloads every other scene first. nullptr (and an error log) when the
    // scene is unknown.
    static Scene* LoadScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(const std::string& sceneName);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& sceneName);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene of objects that survive every load.
    static Scene& DontDestroyOnLoadScene();
    static void DontDestroyOnLoad(GameObject* root);

    static void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static void AddSceneUnloadedListener(std::function<void(const std::string&)> listener);

    // Called by the frame loop once per frame.
    static void UpdateAsyncOperations();
    // Destroys every scene (and the persistent one); for tear-down and tests.
    static void Reset();

private:
    static Scene* DoLoad(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
