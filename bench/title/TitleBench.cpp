// Cost of the title screen: building scene 0 from its document, and one frame of it (interface layout
// and draw-call submission, the loading manager, the sound manager) without a renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/platform/PlatformComponents.h"
#include "game/ui/GameUiComponents.h"

using namespace engine;

namespace {
// A Setting prepares all that the title scene needs and undoes its store, audio and frame loop
// when the benchmark ends. One benchmark then loads the scene again and again, while the other
// loads it once and steps frames.
class Setting {
public:
    Setting() {
        path_ = std::filesystem::temp_directory_path() / "purrhaven-title-bench.sqlite3";
        // A file left behind by a run that was cut short must not supply the record.
        std::filesystem::remove(path_);
        PreferenceStore::SetDefaultPath(path_.string());
        PlayerDataManager::Reset();
        FrameLoop::Reset();
        AudioDevice::Close();
        AudioDevice::Open({.silent = true});
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        RegisterRenderComponents();
        RegisterPlatformComponents();
        RegisterUiComponents();
        RegisterGameUiComponents();
        // The component types are registered before any scene is loaded, and the build list is
        // read so that LoadScene can be given an index.
        InstallSceneDocumentLoader();
        LoadBuildList();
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

void BM_LoadTitleScene(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SceneManager::LoadScene(0));
        // No frame is stepped in this loop, so the queue of destroyed objects is emptied by hand,
        // and that clearing is part of the measured time.
        FrameLoop::ProcessDestroyQueue();
    }
}
BENCHMARK(BM_LoadTitleScene)->Unit(benchmark::kMicrosecond);

void BM_TitleFrame(benchmark::State& state) {
    Setting setting;
    SceneManager::LoadScene(0);
    for (auto _ : state) {
        // Removes the last frame's draw calls, so that each step starts with an empty batch.
        UIBatch::Clear();
        FrameLoop::Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
