#include "App.h"

#include <filesystem>
#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/foundation/DataValidator.h"

using namespace engine;

bool App::SetUpData() {
    if (options_.dataDir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*options_.dataDir, ec)) {
            std::cerr << "purrhaven: the data folder \"" << *options_.dataDir << "\" does not exist\n";
            return false;
        }
        Resources::SetRoots({*options_.dataDir, PURRHAVEN_GENERATED_ASSETS_DIR});
    }
    return true;
}

bool App::CheckData(std::ostream& out) {
    auto problems = ValidateGameData();
    for (auto& p : problems) out << FormatProblem(p) << "\n";
    return problems.empty();
}

int App::Run() {
    LogLevel level = LogLevel::Info;
    Log::ParseLevel(options_.logLevel, level);
    Log::SetLevel(level);
    if (!SetUpData()) return 2;
    switch (options_.command) {
        case AppOptions::Command::ValidateData: {
            if (!CheckData(std::cout)) return 1;
            std::cout << "the data is sound\n";
            return 0;
        }
        case AppOptions::Command::Play:
            // A broken data file stops the start before anything is built.
            if (!CheckData(std::cerr)) {
                std::cerr << "purrhaven: the data has faults (listed above); not starting\n";
                return 1;
            }
            return RunGame();
        default: return 0;
    }
}

int App::RunGame() {
    if (options_.now) WallClock::SetInjected(*DateTime::Parse(*options_.now));
    if (options_.seed) Random::Seed(*options_.seed);

    const float frame = 1.0f / 60.0f;
    long frames = 0;
    while (!FrameLoop::QuitRequested()) {
        if (options_.frames && frames >= *options_.frames) break;
        if (options_.seconds && Time::time() >= *options_.seconds - 1e-9) break;
        FrameLoop::Step(frame);
        ++frames;
        if (!options_.headless && !options_.frames && !options_.seconds) break;  // no window yet
    }
    FrameLoop::NotifyQuit();
    FrameLoop::Reset();
    return 0;
}
