#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// The whole process: start, load data and the title scene, draw the first frame offscreen, write it,
// quit. What a player waits for before the title shows, plus the exit.
static void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    char dir[] = "/tmp/purrhaven-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string prefs = std::string(dir) + "/prefs.sqlite3";
    std::string shot = std::string(dir) + "/title.png";
    std::vector<std::string> args = {PURRHAVEN_EXE, "--headless", "--frames", "1", "--screenshot", shot,
                                     "--prefs", prefs, "--log-level", "off"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("could not start the game");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not end cleanly");
            break;
        }
    }
    std::string cleanup = std::string("rm -rf ") + dir;
    std::system(cleanup.c_str());
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)
    ->ReportAggregatesOnly(true);
