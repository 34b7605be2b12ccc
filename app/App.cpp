#include "App.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <csignal>
#include <thread>
#include <set>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "EngineWiring.h"
#include "GameComponents.h"
#include "Playtest.h"
#include "PrefsCommand.h"
#include "Simulation.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/DataState.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/host/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "game/tinygames/bubble/LevelInfo.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/DataValidator.h"
#include "game/foundation/DocumentValidator.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/DecorateArt.h"
#include "game/ui/UIDailyRewardPanel.h"
#include "game/ui/DesktopKeys.h"
#include "game/ui/GameLanguage.h"
#include "game/platform/VideoInterlude.h"
#include "game/tinygames/TinyGameLauncher.h"

using namespace engine;

namespace {
// The window opens at the size the interface is laid out for.
constexpr int kWindowWidth = static_cast<int>(Canvas::kReferenceScreen.x);
constexpr int kWindowHeight = static_cast<int>(Canvas::kReferenceScreen.y);
const char* const kRenderDemoScene = "render-demo";

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }
}  // namespace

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

bool App::CheckData(std::ostream& out, bool mayRemember) {
    auto problems = ValidateGameData();
    for (auto& p : OrbVolley::ValidateLevels()) problems.push_back(p);
    // Scenes and prefabs name the game's components.
    RegisterGameComponents();
    // Building every document is most of the check; data that passed as it stands now passes again.
    std::optional<CheckedDataMemory> memory;
    if (auto file = CheckedDataMemory::DefaultFile(); mayRemember && file) memory.emplace(*file);
    DataState state;
    if (memory) state = DataState::Current();
    const bool remembered = memory && memory->Holds(state);
    if (!remembered) {
        auto documents = ValidateDocuments();
        problems.insert(problems.end(), documents.begin(), documents.end());
    }
    for (auto& p : DecorateArt::ValidateTable()) problems.push_back(p);
    for (auto& p : UIDailyRewardPanel::ValidatePictures()) problems.push_back(p);
    if (memory && !remembered && problems.empty()) memory->Remember(state);
    for (auto& p : problems) out << FormatProblem(p) << "\n";
    return problems.empty();
}

bool App::OpenStore() {
    if (options_.prefsPath) PreferenceStore::SetDefaultPath(*options_.prefsPath);
    std::string error;
    if (!PreferenceStore::Default().Open(PreferenceStore::DefaultPath(), &error)) {
        std::cerr << "purrhaven: " << error << "\n";
        return false;
    }
    // One game per store, for the whole run.
    if (!storeLock_.Acquire(PreferenceStore::DefaultPath(), error)) {
        std::cerr << "purrhaven: " << error << "\n";
        return false;
    }
    return true;
}

int App::Run() {
    LogLevel level = LogLevel::Info;
    Log::ParseLevel(options_.logLevel, level);
    Log::SetLevel(level);
    if (!SetUpData()) return 2;
    switch (options_.command) {
        case AppOptions::Command::Prefs:
            if (options_.prefsPath) PreferenceStore::SetDefaultPath(*options_.prefsPath);
            return RunPrefsCommand(options_.prefsArgs, std::cout, std::cerr);
        case AppOptions::Command::ValidateData: {
            if (!CheckData(std::cout)) return 1;
            std::cout << "the data is sound\n";
            return 0;
        }
        case AppOptions::Command::Simulate:
        case AppOptions::Command::Playtest:
            // The shipped data must be sound before anything is played with it.
            if (!CheckData(std::cerr)) return 1;
            return options_.command == AppOptions::Command::Simulate
                       ? RunSimulateCommand(options_.toolArgs, std::cout, std::cerr)
                       : RunPlaytestCommand(options_.toolArgs, std::cout, std::cerr);
        case AppOptions::Command::Play: {
            if (!LoadScript()) return 2;
            // An offscreen renderer takes as long to start as the data check: it starts beside it.
            if (ChosenBackend() == RenderBackend::Offscreen)
                RenderSystem::Init(RenderBackend::Offscreen, kWindowWidth, kWindowHeight);
            // A broken data file stops the start before anything is built.
            if (!CheckData(std::cerr, /*mayRemember=*/true)) {
                std::cerr << "purrhaven: the data has faults (listed above); not starting\n";
                RenderSystem::Shutdown();
                return 1;
            }
            int status = RunGame();
            RenderSystem::Shutdown();  // when the game did not start, the renderer that started beside it
            return status;
        }
        default:
            return 0;
    }
}

std::optional<std::string> App::StartSceneName(std::string& error) {
    if (!options_.scene) return SceneManager::NameOfBuildIndex(0);
    const std::string& s = *options_.scene;
    bool numeric =
        !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    std::string name = numeric ? SceneManager::NameOfBuildIndex(std::stoi(s.substr(0, 6))) : s;
    if (name.empty() || !SceneManager::CanLoad(name)) {
        error = "--scene: there is no scene \"" + s + "\"; the scenes are " + StartableScenes();
        return std::nullopt;
    }
    return name;
}

std::string App::StartableScenes() {
    std::string list;
    auto add = [&list](const std::string& entry) { list += (list.empty() ? "" : ", ") + entry; };
    const auto& built = SceneManager::BuildList();
    for (size_t i = 0; i < built.size(); ++i)
        if (SceneManager::CanLoad(built[i])) add(built[i] + " (" + std::to_string(i) + ")");
    // Scene documents outside the build list (the engine's show pieces), and the scenes built in code.
    std::set<std::string> others;
    for (const auto& root : Resources::Roots()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / "Scenes", ec)) {
            std::string name = entry.path().stem().string();
            if (entry.path().extension() == ".json" && name != "BuildList" && SceneManager::BuildIndexOf(name) < 0)
                others.insert(name);
        }
    }
    others.insert(kRenderDemoScene);
    for (const auto& name : others) add(name);
    return list;
}

int App::RunGame() {
    if (options_.now) WallClock::SetInjected(*DateTime::Parse(*options_.now));
    if (options_.seed) Random::Seed(*options_.seed);

    // The store must be a real one before anything is played; a wrong file is left untouched.
    if (!OpenStore()) return 1;
    GameLanguage::Apply();
    // Analytics of a desktop run stay on this machine, next to the preference store.
    auto analytics = std::filesystem::path(PreferenceStore::DefaultPath()).parent_path() / "analytics.jsonl";
    HostBridge::SetCurrent(std::make_unique<DesktopHost>(analytics.string()));

    RegisterGameComponents();
    SceneManager::RegisterBuilder(kRenderDemoScene, BuildRenderDemoScene);
    InstallSceneDocumentLoader();
    if (!LoadBuildList()) return 1;
    std::string error;
    auto startScene = StartSceneName(error);
    if (!startScene) {
        std::cerr << "purrhaven: " << error << "\n";
        return 2;
    }

    InputScriptPlayer* player = player_.get();

    // Ctrl+C (or a termination request) ends the run as closing the window does: in order, saving.
    // Set before the engine starts, so that SDL keeps its own handler out and a signal that comes
    // while the first scene loads is not lost.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!StartEngine(player)) return 1;

    // The save record loads (or is made) before the first scene: every scene reads it.
    PlayerDataManager::playerData();
    // An arcade or puzzle scene opens over the house, as the hub opens it.
    if (TinyGameLauncher::OpensOverHouse(*startScene))
        TinyGameLauncher::StartOverHouse(*startScene);
    else if (SceneManager::CanLoad(*startScene))
        SceneManager::LoadScene(*startScene);
    else
        Log::Warning("the first scene " + *startScene + " is not there yet; running an empty world");

    RunFrames(player);
    // A script that could not be played to its end is a bad script, like a line that does not parse.
    int status = player && player->failed() ? 2 : 0;
    // An offscreen renderer starts beside the game (see StartEngine); one that could not fails the run.
    bool started = RenderSystem::WaitUntilStarted();
    if (!started) {
        std::cerr << "purrhaven: the renderer could not start (see the log above)\n";
        status = 1;
    } else if (options_.screenshot) {
        RenderSystem::DrawForScreenshot();  // the driver finishes it while the game saves
    }
    // The orderly quit: every component hears it (the house writes its offline time and saves).
    FrameLoop::NotifyQuit();
    std::future<bool> screenshot;
    if (started && options_.screenshot)
        screenshot = RenderSystem::StartSavingScreenshot(*options_.screenshot);  // written while the engine stops
    // Progress that could not be saved is a failed run, though the game played (the log said why).
    if (!PlayerDataManager::SaveProblem().empty()) status = std::max(status, 1);
    if (options_.dumpSave) std::cout << PlayerDataManager::playerData().ToString() << "\n";
    StopEngine();
    if (screenshot.valid() && !screenshot.get()) status = std::max(status, 1);
    return status;
}

bool App::LoadScript() {
    if (!options_.script) return true;
    std::string error;
    auto script = InputScript::Load(*options_.script, error);
    if (!script) {
        std::cerr << "purrhaven: " << error << "\n";
        return false;
    }
    player_ = std::make_unique<InputScriptPlayer>(std::move(*script));
    return true;
}

RenderBackend App::ChosenBackend() const {
    // Pictures are drawn only when somebody will look at them: --screenshot or a script's screenshot.
    bool screenshots = options_.screenshot.has_value();
    if (player_)
        for (auto& c : player_->script().commands()) screenshots |= c.kind == ScriptCommand::Kind::Screenshot;
    return RenderSystem::ChooseBackend(options_.headless, screenshots);
}

bool App::StartEngine(InputScriptPlayer* player) {
    RenderBackend backend = ChosenBackend();
    // An offscreen renderer goes on starting while the first scene loads and plays (it may have started
    // already, beside the data check); the frames stop early when it cannot start (RunFrames).
    bool started = backend == RenderBackend::Offscreen && RenderSystem::backend() == backend &&
                   RenderSystem::isInitialised();
    if (!started && !RenderSystem::Init(backend, kWindowWidth, kWindowHeight, "Purrhaven")) {
        std::cerr << "purrhaven: the renderer could not start (see the log above)\n";
        return false;
    }
    windowed_ = backend == RenderBackend::Window;
    // A player watches a desktop "video" (the cat cartoon); a headless run is paid at once.
    VideoInterlude::SetEnabled(!options_.headless);
    if (!options_.headless && !windowed_)
        std::cerr << "purrhaven: there is no display (DISPLAY and WAYLAND_DISPLAY are not set), so the game runs "
                     "offscreen, in real time, with no window to close: stop it with Ctrl+C, or give --frames N "
                     "or --seconds S (--headless runs it without pictures, as fast as it can)\n";
    // Without a window nobody watches the frames: they are drawn only when a screenshot asks.
    RenderSystem::SetDrawsOnDemand(!windowed_);
    // A window drops fixed steps past a few per frame after a stall; a run without one keeps them all,
    // so long --step frames simulate exactly the time they cover.
    FrameLoop::SetMaxFixedStepsPerFrame(windowed_ ? 8 : 0);
    Canvas::SetScreenSize({RenderSystem::screenWidth(), RenderSystem::screenHeight()});
    Input::SetWindowSize(RenderSystem::screenWidth(), RenderSystem::screenHeight());
    // A headless run has no audio device: sources keep their playback state (what plays, and for how
    // long) without a mixer, so no clip is converted for a device nobody hears.
    AudioDevice::Open({.silent = options_.headless});
    // Nor does it hold the samples of the clips it loads.
    AudioClip::SetKeepSamples(!options_.headless);

    InputSystem::Install(windowed_);
    InputSystem::SetSdlEventListener([](const SDL_Event& e) {
        if (e.type != SDL_WINDOWEVENT) return;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Canvas::SetScreenSize({static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
        // Like a phone sent to the background; the player resumes from the "paused" overlay.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FrameLoop::SetPaused(true);
    });
    DesktopKeys::Create();
    ConnectPointerToInterfaceAndScene();
    if (player) {
        player->SetObjectLocator([](const std::string& path) { return LocateOnScreen(path); });
        // The picture of the last drawn frame: what the player sees when the command runs.
        player->SetScreenshotHandler(
            [](const std::string& file) { return RenderSystem::SaveScreenshot(file); });
        InputSystem::SetScriptPlayer(player);
    }
    return true;
}

void App::RunFrames(InputScriptPlayer* player) {
    const float fixedFrame = options_.step ? static_cast<float>(*options_.step) : 1.0f / 60.0f;
    long frames = 0;
    auto last = std::chrono::steady_clock::now();
    bool endless = !options_.frames && !options_.seconds;
    while (!FrameLoop::QuitRequested() && !g_stopSignal && !RenderSystem::startFailed()) {
        if (options_.frames && frames >= *options_.frames) break;
        if (options_.seconds && Time::time() >= *options_.seconds - 1e-9) break;
        // A headless run without a limit ends with its script (or at once without one).
        if (options_.headless && endless && (!player || player->finished())) break;
        float dt = fixedFrame;
        if (!options_.headless) {
            // A window runs in real time (vsync paces it; offscreen, the loop waits out the frame itself);
            // a long stall counts as a tenth of a second.
            if (!windowed_) std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
            auto now = std::chrono::steady_clock::now();
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
            if (frames == 0) dt = fixedFrame;
        }
        FrameLoop::Step(dt);
        ++frames;
    }
}

void App::StopEngine() {
    InputSystem::SetScriptPlayer(nullptr);
    FrameLoop::Reset();
    AudioDevice::Close();
    RenderSystem::ShutdownBeforeExit();
}
