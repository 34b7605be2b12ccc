// Whole headless runs of the lived-in house (six grown cats, every item), as a user or a simulation
// starts them: an hour of 1/60 s frames, a minute with and without a picture at the end, and a
// simulated week.
// PURRHAVEN_BENCH_EXE names another build's executable to measure instead (to set two builds side by
// side on one machine).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string Executable() {
    const char* other = std::getenv("PURRHAVEN_BENCH_EXE");
    return other && *other ? other : PURRHAVEN_EXE;
}

// Runs the executable with `args`, its output thrown away; its exit status (-1 when it did not exit).
int Run(std::vector<std::string> args) {
    args.insert(args.begin(), Executable());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A store holding the lived-in record, in a folder of its own that goes with it.
struct HouseStore {
    std::filesystem::path dir;
    std::string prefs;
    bool ready = false;
    HouseStore() {
        char pattern[] = "/tmp/purrhaven-run-bench-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = (dir / "prefs.sqlite3").string();
        Restore();
    }
    ~HouseStore() { std::filesystem::remove_all(dir); }
    // The record (again), so every run starts from it.
    void Restore() {
        std::ifstream in(PURRHAVEN_HOUSE_RECORD);
        std::stringstream record;
        record << in.rdbuf();
        ready = Run({"prefs", "set", "save_player_data", record.str(), "--prefs", prefs}) == 0;
    }
};

std::vector<std::string> HouseRun(const HouseStore& store, const std::string& seconds) {
    return {"--headless", "--scene", "1", "--seconds", seconds, "--now", "2026-03-01 09:00:00", "--seed", "3",
            "--prefs", store.prefs, "--log-level", "off"};
}

// 216,000 frames of 1/60 s, start-up and exit included.
void BM_HouseHourThroughTheExecutable(benchmark::State& state) {
    HouseStore store;
    for (auto _ : state) {
        state.PauseTiming();
        store.Restore();
        state.ResumeTiming();
        if (!store.ready || Run(HouseRun(store, "3600")) != 0) {
            state.SkipWithError("the house run did not end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_HouseHourThroughTheExecutable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(3);

// A minute of the house; with the argument 1 a screenshot of the last frame is written as well.
void BM_HouseMinute(benchmark::State& state) {
    HouseStore store;
    bool picture = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        store.Restore();
        state.ResumeTiming();
        auto args = HouseRun(store, "60");
        if (picture) args.insert(args.end(), {"--screenshot", (store.dir / "house.png").string()});
        if (!store.ready || Run(args) != 0) {
            state.SkipWithError("the house run did not end cleanly");
            break;
        }
    }
    state.SetLabel(picture ? "with --screenshot" : "no picture");
}
BENCHMARK(BM_HouseMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// A week of a casual player in the balance simulator, as `purrhaven simulate` runs it.
void BM_SimulatedCasualWeek(benchmark::State& state) {
    for (auto _ : state) {
        if (Run({"simulate", "--days", "7", "--player", "casual", "--seed", "1"}) != 0) {
            state.SkipWithError("the simulation did not end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_SimulatedCasualWeek)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace
