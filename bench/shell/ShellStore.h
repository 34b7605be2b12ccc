#pragma once
// A fresh record on its own preference store, the interface components known, the reference screen:
// what the house-interface benchmarks start from. Cleaned up when it goes.
#include <stdlib.h>

#include <filesystem>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/care/RegisterCareComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/ShellComponents.h"

struct Store {
    Store() {
        char pattern[] = "/tmp/purrhaven-shell-bench-XXXXXX";
        dir = mkdtemp(pattern);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        engine::RegisterUiComponents();
        RegisterShellComponents();
        RegisterCareComponents();  // the interface document holds the care panels
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
    }
    ~Store() {
        engine::FrameLoop::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};
