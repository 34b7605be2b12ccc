// The bubble board: one landing on a full board of 12 rows, with the match it sets off, its chain
// through a booster and the fall of the islands it cuts loose (the board copied fresh every time).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/tinygames/bubble/GameLogic.h"

using namespace OrbVolley;

namespace {

TileInfo Colour(ColorBubbleType c) {
    TileInfo t;
    t.kind = TileInfo::Variant::BubbleTileInfo;
    t.type = static_cast<int>(c);
    return t;
}

// Twelve rows of nine: a red column down the middle joined to a red row 7, so one red shot at the
// bottom removes 17 reds; the four rows under row 7 then hang from nothing and fall (28 bubbles), and
// three void bubbles over row 7 turn red and chain a second later.
GameLogic FullBoard() {
    LevelInfo info;
    info.Number = 1;
    info.Rows = 12;
    info.Columns = 9;
    info.NumBubbles = 30;
    info.Star1Score = 1;
    info.Star2Score = 2;
    info.Star3Score = 3;
    info.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Blue, ColorBubbleType::Green,
                            ColorBubbleType::Yellow};
    info.Goals.push_back({LevelGoal::Variant::CollectBubblesGoal, 0, 0, 9999});
    const ColorBubbleType side[] = {ColorBubbleType::Green, ColorBubbleType::Yellow, ColorBubbleType::Blue};
    for (int r = 0; r < 12; ++r) {
        LevelRow row;
        int width = r % 2 == 0 ? 9 : 8;
        for (int c = 0; c < width; ++c) {
            bool middle = c == 4 || (r % 2 == 1 && c == 3);
            TileInfo t = middle || r == 7 ? Colour(ColorBubbleType::Red) : Colour(side[(r + c) % 3]);
            if (r == 6 && c < 3) {
                t.kind = TileInfo::Variant::BlockerTileInfo;
                t.type = static_cast<int>(BlockerBubbleType::VoidBubble);
            }
            row.Tiles.push_back(t);
        }
        info.Tiles.push_back(row);
    }
    GameLogic logic;
    logic.Build(info, {}, LayoutInfo{});
    logic.StartGame();
    return logic;
}

void BM_BubbleLandingWithChainAndIslands(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Random::Seed(1);
    const GameLogic board = FullBoard();
    Flight flight;
    flight.touchedBubble = true;
    flight.touched = {11, 3};
    flight.path = {board.PositionOf(12, 3)};
    size_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameLogic logic = board;
        Bubble shot = logic.MakeBubble(BubbleKind::Color, static_cast<int>(ColorBubbleType::Red));
        state.ResumeTiming();
        auto result = logic.Land(shot, flight, 10);
        events = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_BubbleLandingWithChainAndIslands)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
