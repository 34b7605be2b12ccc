// Jump-up: one frame on the endless tower (level 7: twenty floors built, ice, coins) while the pet
// climbs without a break: its jump, the tower and background scrolling, coins flying, boxes recycled.
#include <benchmark/benchmark.h>

#include "ArcadeWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/jumpup/JumpUpGame.h"

using namespace engine;

namespace {

void BM_JumpUpFrameOnTheEndlessTower(benchmark::State& state) {
    ArcadeWorld world;
    PlayerDataManager::playerData().tinyGameDatas[JumpUpGame::kGameId].level = UpJumpModel::kEndlessLevel;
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
}
BENCHMARK(BM_JumpUpFrameOnTheEndlessTower)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
