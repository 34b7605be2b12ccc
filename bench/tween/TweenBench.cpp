// Cost of one frame of the tween library with many tweens running.
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// `count` objects, each with an endless tween of the given kind; one tween update (a frame's worth) per
// iteration.
template <class Start>
void RunFrames(benchmark::State& state, Start start) {
    FrameLoop::Reset();
    TweenManager::Clear();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) start(GameObject::Create("t" + std::to_string(i))->transform(), i);
    FrameLoop::Step(1 / 60.0f);  // starts them all; every later update moves them by this frame's time
    for (auto _ : state) {
        TweenManager::Update();
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = TweenManager::ActiveCount();
    TweenManager::Clear();
    FrameLoop::Reset();
}

void BM_MoveTweens(benchmark::State& state) {
    RunFrames(state, [](Transform& t, int i) {
        Tweens::DOMove(t, {static_cast<float>(i), 1, 0}, 1.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    });
}

void BM_MixedTweens(benchmark::State& state) {
    RunFrames(state, [](Transform& t, int i) {
        switch (i % 4) {
            case 0:
                Tweens::DOLocalMove(t, {1, 2, 3}, 0.8f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::DOLocalRotate(t, {0, 360, 0}, 2.0f, RotateMode::FastBeyond360).SetLoops(-1);
                break;
            case 2:
                Tweens::DOPath(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.5f, PathType::CatmullRom)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            default: {
                Sequence s = Sequence::Create();
                s.Append(Tweens::DOScale(t, 1.2f, 0.3f));
                s.Append(Tweens::DOPunchScale(t, glm::vec3(0.2f), 0.3f));
                s.AppendInterval(0.2f);
                s.SetLoops(-1, LoopType::Yoyo);
            }
        }
    });
}
}  // namespace

BENCHMARK(BM_MoveTweens)
    ->Arg(1000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedTweens)
    ->Arg(1000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
