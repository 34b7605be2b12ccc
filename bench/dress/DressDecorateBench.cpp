// Dress-up and decoration: a frame of the interface with the dress panel open (27 strip entries), and
// drawing a decoration look's picture and its icon the first time they are shown.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "../shell/ShellStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Texture.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/DecorateArt.h"
#include "game/ui/ShellComponents.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace {

void BM_DressPanelFrame(benchmark::State& state) {
    Store store;
    auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    FrameLoop::Reset();
    Prefab::Load("UI/HomeInterface")->Instantiate();
    UIManager* ui = UIManager::getInstance();
    ui->house.cats = [] { return std::vector<UIHouseLink::Cat>{{1, false}}; };
    PlayerDataManager::playerData().catData[1].Id = 1;
    ui->Initialize(table.get());
    ui->EnterToDress(-1);
    FrameLoop::RunFrames(150);  // past the strips' entrance
    for (auto _ : state) {
        UIBatch::Clear();
        FrameLoop::Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_DressPanelFrame)->Unit(benchmark::kMicrosecond);

// Each picture is drawn once and kept: every iteration draws another of the walls' four looks.
void BM_DrawDecorationLook(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        std::string look = "Wall_" + std::to_string(n++ % 4);
        benchmark::DoNotOptimize(state.range(0) ? DecorateArt::Icon("Deco_" + look)
                                                : DecorateArt::Texture(look));
    }
    state.SetLabel(state.range(0) ? "look icon 96 px" : "tiling picture 128 px");
}
BENCHMARK(BM_DrawDecorationLook)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(4);

}  // namespace
