/*
 * Prepares and clears the engine state that arcade scene tests share. SetUp points the store at a
 * temporary directory, registers the components, and installs the scene loader and build list,
 * after which a test can load a scene by name. TearDown undoes this in order, ending with the
 * directory.
 */
#pragma once
// An arcade scene on its own (no house underneath): a fresh record on its own store, the shipped
// scenes and components, a seeded random source.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/ui/GameUiComponents.h"

class TinyGameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-tinygame-XXXXXX";
        dir = mkdtemp(pattern);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        // Components are registered before a test loads a scene, so that the scene's components
        // can be created.
        RegisterPlatformComponents();
        RegisterGameUiComponents();
        RegisterHomeComponents();
        engine::InstallSceneDocumentLoader();
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // build list.
        ASSERT_TRUE(engine::LoadBuildList());
        engine::Random::Seed(11);
    }
    void TearDown() override {
        // Resets frames, scenes and record, all shared by the process, before the next test.
        engine::FrameLoop::Reset();
        engine::SceneManager::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir);
    }
    static PlayerData& Save() { return PlayerDataManager::playerData(); }
    std::filesystem::path dir;
};
