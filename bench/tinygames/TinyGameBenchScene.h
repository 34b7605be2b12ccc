/*
 * Constructing the object does all the setup and destroying it undoes it, so a benchmark keeps one
 * as a local for as long as it steps frames. The constructor points the preference store at its
 * new folder before it resets the player data, and loads the scene last, once types, screen, build
 * list and random seed are in place. Nearly all of this is process-wide state and not held in the
 * object, so two of these must not be alive at once.
 */
#pragma once
// An arcade scene loaded on its own for a benchmark, over a fresh record in a temporary preference
// store; everything goes again when it ends.
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/RegisterTinyGameComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ShellComponents.h"

class TinyGameBenchScene {
public:
    // `prepare` may change the fresh record before the scene loads.
    TinyGameBenchScene(const char* scene, unsigned seed,
                       const std::function<void(PlayerData&)>& prepare = {}) {
        using namespace engine;
        // mkdtemp writes the chosen name over the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/purrhaven-tinygames-bench-XXXXXX";
        dir_ = mkdtemp(pattern);
        PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        Log::SetSink([](LogLevel, const std::string&) {});
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterFoundationComponents();
        RegisterPlatformComponents();
        RegisterGameUiComponents();
        RegisterHomeComponents();
        RegisterShellComponents();
        RegisterTinyGameComponents();
        InstallSceneDocumentLoader();
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        LoadBuildList();
        Random::Seed(seed);
        // An empty function tests false and leaves the record as the reset made it.
        if (prepare) prepare(PlayerDataManager::playerData());
        SceneManager::LoadScene(scene);
    }
    ~TinyGameBenchScene() {
        engine::FrameLoop::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir_);
    }
    // A copy would remove the same folder and reset the shared state while the first object still
    // uses them.
    TinyGameBenchScene(const TinyGameBenchScene&) = delete;
    TinyGameBenchScene& operator=(const TinyGameBenchScene&) = delete;

private:
    std::filesystem::path dir_;
};
