// Cost of the sound manager: a one-shot started every frame (players stay in use for their 8-second
// release, so the pool settles at about 480 players), and the search for a loop that is already
// playing among many players in use.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"

using namespace engine;

namespace {
// A save record in a throw-away store, silent audio and a fresh frame loop for one benchmark.
class Setting {
public:
    Setting() {
        path_ = std::filesystem::temp_directory_path() / "purrhaven-sound-bench.sqlite3";
        std::filesystem::remove(path_);
        PreferenceStore::SetDefaultPath(path_.string());
        PlayerDataManager::Reset();
        FrameLoop::Reset();
        AudioDevice::Close();
        AudioDevice::Open({.silent = true});
    }
    ~Setting() {
        FrameLoop::Reset();
        AudioDevice::Close();
        PlayerDataManager::Reset();
        PreferenceStore::SetDefaultPath("");
        std::filesystem::remove(path_);
    }

private:
    std::filesystem::path path_;
};

void BM_OneShotEveryFrame(benchmark::State& state) {
    Setting setting;
    SoundManager* sounds = SoundManager::getInstance();
    for (int i = 0; i < 600; ++i) {  // past the first releases: the pool is at its steady size
        sounds->PlaySound(SoundName::CommonClick);
        FrameLoop::Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        sounds->PlaySound(SoundName::CommonClick);
        FrameLoop::Step(1.0f / 60.0f);
    }
    state.counters["players"] =
        static_cast<double>(sounds->onPlaySourceArray.size() + sounds->freeAudioSourceArray.size());
}
BENCHMARK(BM_OneShotEveryFrame);

void BM_LoopAlreadyPlaying(benchmark::State& state) {
    Setting setting;
    SoundManager* sounds = SoundManager::getInstance();
    for (int i = 0; i < state.range(0); ++i) sounds->PlaySound(SoundName::CommonClick);
    sounds->PlaySound(SoundName::跑步, 1.0f, -1);
    for (auto _ : state) sounds->PlaySound(SoundName::跑步, 1.0f, -1);  // refused: never doubled
    state.counters["in use"] = static_cast<double>(sounds->onPlaySourceArray.size());
}
BENCHMARK(BM_LoopAlreadyPlaying)->Arg(8)->Arg(480);
}  // namespace
