// The whole process as a player starts it: the cold start to the first title frame (and a later start
// whose data check is remembered), and the peak memory of the lived-in house (six cats, every item)
// headless and in a window with software GL, and the floor under the latter: the window and context
// alone.
// PURRHAVEN_BENCH_EXE=path measures another build of the game the same way.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../home/LivedInHouse.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

extern char** environ;

namespace {

// A temporary folder, removed when it goes.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/purrhaven-bench-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The game under measure: the one built here, or PURRHAVEN_BENCH_EXE (another build, to compare).
std::string GameExecutable() {
    const char* other = std::getenv("PURRHAVEN_BENCH_EXE");
    return other && *other ? other : PURRHAVEN_EXE;
}

// Runs `program` with `args` and `extraEnv` on top of this process's environment; the child's peak
// resident memory in kilobytes, or -1 when it could not start or did not end cleanly.
long RunProgram(const std::string& program, std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);  // the first of a name wins
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

long RunGame(std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
    return RunProgram(GameExecutable(), std::move(args), extraEnv);
}

// Starts the game to its first title frame, written offscreen, and quits; the driver's shader cache
// is emptied first. With `remembered`, the cache folder keeps the memory of the data check that
// passed (made by one untimed start first); otherwise it is emptied too, as on a first start.
void StartToFirstTitleFrame(benchmark::State& state, bool remembered) {
    Folder dir;
    auto run = [&dir] {
        return RunGame({"--headless", "--frames", "1", "--screenshot", (dir.path / "title.png").string(),
                        "--prefs", (dir.path / "prefs.sqlite3").string(), "--log-level", "off"},
                       {"MESA_SHADER_CACHE_DIR=" + (dir.path / "shader-cache").string(),
                        "XDG_CACHE_HOME=" + (dir.path / "cache").string()});
    };
    if (remembered && run() < 0) {
        state.SkipWithError("the game did not end cleanly");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir.path / "shader-cache");
        std::filesystem::create_directories(dir.path / "shader-cache");
        if (!remembered) std::filesystem::remove_all(dir.path / "cache");
        std::filesystem::remove(dir.path / "prefs.sqlite3");
        state.ResumeTiming();
        if (run() < 0) {
            state.SkipWithError("the game did not end cleanly");
            break;
        }
    }
}

// What a player waits for before the title shows, plus the exit, on a first start: nothing cached.
void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    StartToFirstTitleFrame(state, false);
}
// The same on a later start of the same data: the shader cache is still empty, the passing data check
// is remembered.
void BM_StartToFirstTitleFrameDataCheckRemembered(benchmark::State& state) {
    StartToFirstTitleFrame(state, true);
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToFirstTitleFrameDataCheckRemembered)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Repetitions(9)->ReportAggregatesOnly(true);

// Peak resident memory of the lived-in house over ten seconds of play, as the counter peak_MB.
void PeakMemoryOfTheHouse(benchmark::State& state, bool windowed) {
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window (run under xvfb-run)");
        return;
    }
    Folder dir;
    engine::Log::SetLevel(engine::LogLevel::Off);
    std::string prefs = (dir.path / "prefs.sqlite3").string();
    long kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(prefs);
        engine::PreferenceStore::SetDefaultPath(prefs);
        WriteLivedInHouse();
        PlayerDataManager::Reset();
        engine::PreferenceStore::SetDefaultPath("");
        state.ResumeTiming();
        std::vector<std::string> args = {"--scene", "Home", "--seconds", "10", "--prefs", prefs, "--now",
                                         "2024-05-01 10:00:00", "--seed", "5", "--log-level", "off"};
        if (!windowed) args.insert(args.begin(), "--headless");
        // No remembered data check: the start checks every document, as a first start does.
        std::filesystem::remove_all(dir.path / "cache");
        kb = RunGame(args, {"LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                            "XDG_CACHE_HOME=" + (dir.path / "cache").string()});
        if (kb < 0) {
            state.SkipWithError("the game did not end cleanly");
            return;
        }
    }
    state.counters["peak_MB"] = static_cast<double>(kb) / 1024.0;
}
void BM_PeakMemoryHeadlessHouse(benchmark::State& state) {
    PeakMemoryOfTheHouse(state, false);
}
void BM_PeakMemoryWindowedHouse(benchmark::State& state) {
    PeakMemoryOfTheHouse(state, true);
}
// The floor under the windowed figure: a window and context like the game's, one program and a
// triangle, nothing of the game (bench/startup/WindowFloor.cpp), with the same software driver.
void BM_PeakMemoryWindowFloor(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window (run under xvfb-run)");
        return;
    }
    long kb = 0;
    for (auto _ : state) {
        kb = RunProgram(PURRHAVEN_WINDOW_FLOOR_EXE, {}, {"LIBGL_ALWAYS_SOFTWARE=1"});
        if (kb < 0) {
            state.SkipWithError("the window floor program did not end cleanly");
            return;
        }
    }
    state.counters["peak_MB"] = static_cast<double>(kb) / 1024.0;
}
BENCHMARK(BM_PeakMemoryWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PeakMemoryHeadlessHouse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_PeakMemoryWindowedHouse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(3);

}  // namespace
