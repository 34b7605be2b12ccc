// Jump-jump: one frame (input, physics step, the game's update) with the cat resting on its block and
// 200 blocks in the scene, as after a long run.
#include <benchmark/benchmark.h>

#include "ArcadeWorld.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/tinygames/bounce/FeiTanGame.h"
#include "game/tinygames/bounce/FeiTanPlayer.h"
#include "game/tinygames/bounce/FeiTanStage.h"
#include "game/tinygames/fly/FlyGame.h"
#include "game/tinygames/fly/FlyPlayer.h"
#include "game/tinygames/fly/FlyStage.h"
#include "game/tinygames/jumpjump/JumpJumpGame.h"

using namespace engine;

namespace {

void BM_JumpJumpFrameWith200Blocks(benchmark::State& state) {
    ArcadeWorld world;
    SceneManager::LoadScene("JumpJump");
    FrameLoop::RunFrames(90);  // the mask has gone, the cat rests on its block
    auto* game = GameObject::Find("GameRoot/Player")->GetComponent<JumpJumpGame>();
    while (game->blocks.size() < 200) {
        game->RandomDirection();
        game->_currentStage = game->SpawnStage();
    }
    game->_currentStage = game->blocks.front();
    FrameLoop::RunFrames(5);
    for (auto _ : state) FrameLoop::Step(1.0f / 60.0f);
    state.counters["blocks"] = static_cast<double>(game->blocks.size());
}
BENCHMARK(BM_JumpJumpFrameWith200Blocks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The fly game in its busiest level, the endless one, after ten sets of platforms (80, their jellies
// and movers, coins spinning): one frame with the pet in the air (launch, physics step, the game's
// update and the camera).
void BM_FlyFrameEndlessTenSets(benchmark::State& state) {
    ArcadeWorld world;
    PlayerDataManager::playerData().tinyGameDatas[0].level = 99;
    SceneManager::LoadScene("Fly");
    FrameLoop::RunFrames(90);  // the mask has gone, the pet stands on its first platform
    auto* game = GameObject::Find("GameRoot")->GetComponent<FlyGame>();
    const size_t perSet = game->stages.size();
    while (game->stages.size() < 10 * perSet) {
        game->jumpIndex = static_cast<int>(game->stages.size()) - 2;
        game->CheckCreateNewStage();
    }
    game->jumpIndex = 0;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0) {  // a fresh high launch every 40 frames keeps it in the air
            game->flyPet->isFly = false;
            game->flyPet->startPos = {667, 375};
            game->flyPet->DoFly({667 - 60, 375 - 200}, [](FlyStage&) {});
        }
        FrameLoop::Step(1.0f / 60.0f);
    }
    state.counters["platforms"] = static_cast<double>(game->stages.size());
}
BENCHMARK(BM_FlyFrameEndlessTenSets)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Bounce: one frame of the endless level (its busiest: two sets of gates in the scene) with the pet in
// flight, tapped whenever it sinks below the next gap.
void BM_BounceFrameInTheEndlessLevel(benchmark::State& state) {
    ArcadeWorld world;
    PlayerDataManager::playerData().tinyGameDatas[FeiTanGame::kGameId].level = 8;
    SceneManager::LoadScene("Bounce");
    FrameLoop::RunFrames(5);
    auto* game = GameObject::Find("GameCanvas/GameRoot")->GetComponent<FeiTanGame>();
    auto flap = [game] {
        if (game->gameOver) game->Revive();
        FeiTanPlayer& pet = *game->flyPet;
        float target = 0.0f;
        for (FeiTanStage* s : game->stages)
            if (game->StageX(*s) + 100.0f > pet.LocalPosition().x) {
                // Above a middle obstacle, below the upper one.
                target = s->c3->activeSelf() ? 0.5f * (s->GapTop() + s->GapCentre() + 30.0f) : s->GapCentre();
                break;
            }
        if (!pet.isPlay || (pet.velocity.y < 0.0f && pet.LocalPosition().y < target - 40.0f))
            game->MouseDown();
    };
    // Just after the second set was built ahead: the most gates the scene holds.
    for (int frame = 0; frame < 60 * 60 && game->jumpIndex < game->levelData.gateCount() - 1; ++frame) {
        flap();
        FrameLoop::Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        flap();
        FrameLoop::Step(1.0f / 60.0f);
    }
    state.counters["gates"] = static_cast<double>(game->stages.size());
    state.counters["passed"] = static_cast<double>(game->jumpIndex);
}
BENCHMARK(BM_BounceFrameInTheEndlessLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
