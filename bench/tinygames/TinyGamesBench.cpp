// Jump-jump: one frame (input, physics step, the game's update) with the cat resting on its block and
// 200 blocks in the scene, as after a long run.
#include <benchmark/benchmark.h>

#include "TinyGameBenchScene.h"
#include "engine/core/GameObject.h"
#include "game/tinygames/jumpjump/JumpJumpGame.h"

using namespace engine;

namespace {

void BM_JumpJumpFrameWith200Blocks(benchmark::State& state) {
    TinyGameBenchScene scene("JumpJump", 5);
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

}  // namespace
