#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "CommandLine.h"
#include "StoreLock.h"

#include "engine/input/InputScriptPlayer.h"

namespace engine {
enum class RenderBackend;
}

// One run of the executable: sets the engine up from the options, runs the chosen command or the
// game's frame loop, and shuts down in order.
class App {
public:
    explicit App(AppOptions options) : options_(std::move(options)) {}
    int Run();

private:
    bool SetUpData();
    // Opens the preference store (--prefs or the default) and locks it for this run; false, with the
    // reason printed, when the file is not a store or another game plays on it.
    bool OpenStore();
    // Checks every data file; writes each problem as a line to `out`. True when there is none. With
    // `mayRemember`, the scene and prefab documents of a data state whose check passed before are not
    // built again (see engine::DataState); the rest is always checked.
    bool CheckData(std::ostream& out, bool mayRemember = false);
    int RunGame();
    // Reads --script; false, with the reason printed, when it is no script.
    bool LoadScript();
    // Window, offscreen or none, from --headless, the display and whether any picture is asked for.
    engine::RenderBackend ChosenBackend() const;
    // Renderer, audio, input and interface, connected to each other.
    bool StartEngine(engine::InputScriptPlayer* player);
    void RunFrames(engine::InputScriptPlayer* player);
    void StopEngine();
    // The scene to start in: --scene (a name or a build index) or build index 0.
    std::optional<std::string> StartSceneName(std::string& error);
    // "Title (0), Home (1), ..., Showcase, render-demo": what --scene takes.
    static std::string StartableScenes();

    AppOptions options_;
    StoreLock storeLock_;
    std::unique_ptr<engine::InputScriptPlayer> player_;
    bool windowed_ = false;
};
