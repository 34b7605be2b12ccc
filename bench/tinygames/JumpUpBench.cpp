// Jump-up: one frame on the endless tower (level 7: twenty floors built, ice, coins) while the pet
// climbs without a break: its jump, the tower and background scrolling, coins flying, boxes recycled.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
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
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/jumpup/JumpUpGame.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ShellComponents.h"

using namespace engine;

namespace {

void BM_JumpUpFrameOnTheEndlessTower(benchmark::State& state) {
    char pattern[] = "/tmp/purrhaven-jumpup-bench-XXXXXX";
    std::filesystem::path dir = mkdtemp(pattern);
    PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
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
    Random::Seed(5);
    PlayerDataManager::playerData().tinyGameDatas[JumpUpGame::kGameId].level = 7;
    SceneManager::LoadScene("JumpUp");
    FrameLoop::RunFrames(90);  // the mask has gone
    auto* game = GameObject::Find("Canvas")->GetComponent<JumpUpGame>();
    int frame = 0;
    for (auto _ : state) {
        if (game->gameOver) {
            if (game->reviveUI->gameObject()->activeSelf()) {
                game->reviveUI->gameObject()->SetActive(false);
                game->reviveUI->onRevive();
            }
        } else if (game->canJump) {
            game->PlayerJump((++frame / 7) % 2 == 0 ? 80.0f : 1250.0f);
        }
        FrameLoop::Step(1.0f / 60.0f);
    }
    state.counters["floors"] = static_cast<double>(game->jumpIndex + 1);
    state.counters["boxes"] = static_cast<double>(game->BoxCount());
    FrameLoop::Reset();
    PlayerDataManager::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JumpUpFrameOnTheEndlessTower)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
