/*
 * Opens a game scene over the house in two stages. StartOverHouse loads the house and leaves a
 * helper object in it that carries the target's build index. The helper's routine then waits a
 * frame, hands the index to GameManager and removes the helper.
 */
#include "TinyGameLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/cats/GameManager.h"

namespace {
const char* const kHouseScene = "Home";
}

bool TinyGameLauncher::OpensOverHouse(const std::string& sceneName) {
    // The second test below matters when the house is missing from the build list: its negative
    // index would otherwise let every listed scene pass.
    int index = engine::SceneManager::BuildIndexOf(sceneName);
    return index > engine::SceneManager::BuildIndexOf(kHouseScene) &&
           engine::SceneManager::BuildIndexOf(kHouseScene) >= 0;
}

bool TinyGameLauncher::StartOverHouse(const std::string& sceneName) {
    int index = engine::SceneManager::BuildIndexOf(sceneName);
    // Tested before the house is loaded, so a scene that cannot open does not cause a load.
    if (index < 0 || !engine::SceneManager::CanLoad(sceneName)) return false;
    engine::Scene* house = engine::SceneManager::LoadScene(kHouseScene);
    if (!house) return false;
    engine::GameObject* opener = engine::GameObject::CreateIn(*house, "TinyGameLauncher");
    opener->AddComponent<TinyGameLauncher>()->sceneBuildIndex = index;
    return true;
}

void TinyGameLauncher::Start() {
    StartRoutine(OpenWhenHouseStarted());
}

engine::Routine TinyGameLauncher::OpenWhenHouseStarted() {
    // The house's manager starts in the same first frame; the game opens on the next, as a tap would.
    co_await engine::NextFrame{};
    if (GameManager* gm = GameManager::getInstance())
        gm->OpenTinyGame(sceneBuildIndex);
    else
        engine::Log::Error("no house to open scene " + std::to_string(sceneBuildIndex) + " over");
    // The helper goes whether or not a manager was found, so there is one attempt and no retry.
    Destroy(gameObject());
}
