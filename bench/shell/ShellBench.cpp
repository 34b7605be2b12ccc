// The house interface: building it from its document, one frame of it with every panel hidden and
// with the shop open, a coin change (the shop's affordable markers and the save), and drawing an icon.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "ShellStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/IconPainter.h"
#include "game/ui/ShellComponents.h"
#include "game/ui/UIBuyCatPanel.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace {

// Needs a live Store, which registers the component types and sets the screen size before the
// document is instantiated. The reset comes first so that a repeated call starts on a fresh frame
// loop, and the 30 frames run before the interface is handed back.
UIManager* BuildInterface(const CatBaseInfoExcelData& table) {
    FrameLoop::Reset();
    Prefab::Load("UI/HomeInterface")->Instantiate();
    UIManager* ui = UIManager::getInstance();
    ui->Initialize(&table);
    FrameLoop::RunFrames(30);
    return ui;
}

void BM_BuildInterface(benchmark::State& state) {
    Store store;
    auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    // The table is loaded once, outside the timing; each pass times the reset, the load, the setup
    // and the 30 frames together.
    for (auto _ : state) benchmark::DoNotOptimize(BuildInterface(*table));
}
BENCHMARK(BM_BuildInterface)->Unit(benchmark::kMillisecond);

void BM_InterfaceFrame(benchmark::State& state) {
    Store store;
    auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    UIManager* ui = BuildInterface(*table);
    if (state.range(0)) {
        // The shop is opened and given 60 frames before the timed loop, so the cost of opening it
        // stays out of the per-frame figure.
        ui->OnPanelShowEvent(ui->buyCatPanel, true, true);
        FrameLoop::RunFrames(60);
    }
    for (auto _ : state) {
        UIBatch::Clear();
        FrameLoop::Step(1.0f / 60.0f);
    }
    state.SetLabel(state.range(0) ? "shop open" : "main panel");
}
BENCHMARK(BM_InterfaceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CoinChange(benchmark::State& state) {
    Store store;
    auto table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    UIManager* ui = BuildInterface(*table);
    int coin = 0;
    // The counter only picks the amount: pass 1 sets 100, pass 2 sets 5000, pass 3 sets 100 again,
    // so each call brings a different amount from the one before.
    for (auto _ : state) ui->SetCoin(++coin % 2 ? 100 : 5000);
}
BENCHMARK(BM_CoinChange)->Unit(benchmark::kMicrosecond);

void BM_DrawCoinIcon(benchmark::State& state) {
    for (auto _ : state) {
        // A new painter each pass, so its setup is timed too. The circle spans 8 to 120 on the
        // 128-pixel canvas, leaving an 8-pixel margin.
        IconPainter p(128, 128);
        p.FillGradient(IconPainter::Circle({64, 64}, 56), IconPainter::Hex(0xFFD54A),
                       IconPainter::Hex(0xF2A516));
        p.Fill(IconPainter::Star({64, 64}, 24, 10), IconPainter::Hex(0xE48F0C));
        benchmark::DoNotOptimize(p.Finish());
    }
}
BENCHMARK(BM_DrawCoinIcon)->Unit(benchmark::kMicrosecond);

}  // namespace
