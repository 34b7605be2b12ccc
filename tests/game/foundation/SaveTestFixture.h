#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerDataManager.h"

// A fresh preference file in a temporary folder as the process store, an injected wall clock, and
// the log lines of the test.
class SaveTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        prefsPath_ = (dir_ / "prefs.sqlite3").string();
        engine::PreferenceStore::SetDefaultPath(prefsPath_);
        engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-03-07 18:05:09"));
        PlayerDataManager::Reset();
        oldSink_ = engine::Log::SetSink(
            [this](engine::LogLevel level, const std::string& line) { logLines_.emplace_back(level, line); });
    }
    void TearDown() override {
        engine::Log::SetSink(oldSink_);
        PlayerDataManager::Reset();
        engine::WallClock::UseSystemClock();
        engine::PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }

    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

    // Forgets the record in memory and loads it again, as a new start of the process does.
    static PlayerData& Restart() {
        PlayerDataManager::Reset();
        return PlayerDataManager::playerData();
    }

    std::vector<std::string> LinesAt(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [l, line] : logLines_)
            if (l == level) lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir_;
    std::string prefsPath_;
    std::vector<std::pair<engine::LogLevel, std::string>> logLines_;
    engine::Log::Sink oldSink_;
};
