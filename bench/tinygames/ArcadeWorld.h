#pragma once
// A fresh record on its own store, every component known, the shipped scenes and the null renderer of a
// headless run: an arcade scene is ready to load, for the arcade benchmarks.
#include <stdlib.h>

#include <filesystem>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/RegisterTinyGameComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ShellComponents.h"

// Cleaned up when it goes.
struct ArcadeWorld {
    std::filesystem::path dir;
    ArcadeWorld() {
        char pattern[] = "/tmp/purrhaven-tinygames-bench-XXXXXX";
        dir = mkdtemp(pattern);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        RegisterFoundationComponents();
        RegisterPlatformComponents();
        RegisterGameUiComponents();
        RegisterHomeComponents();
        RegisterShellComponents();
        RegisterTinyGameComponents();
        engine::InstallSceneDocumentLoader();
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
        engine::LoadBuildList();
        engine::Random::Seed(5);
        // A headless run's renderer: frames are planned, not drawn.
        engine::RenderSystem::Init(engine::RenderBackend::Null, 1334, 750);
    }
    ~ArcadeWorld() {
        engine::RenderSystem::Shutdown();
        engine::FrameLoop::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir);
    }
};
