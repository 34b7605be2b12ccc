#pragma once
#include <functional>

union SDL_Event;

namespace engine {

class InputScriptPlayer;

// Connects Input to the frame loop. Its Input-phase hook, each frame:
//   1. reads the SDL event queue into Input (only when installed with a window),
//   2. advances the input script player, if one is set,
//   3. applies the frame's events (Input::Update), delivering scene pointer events.
// Headless runs install it without SDL: then only injected events exist.
class InputSystem {
public:
    // Adds the hook once; calling again only changes whether SDL events are read.
    static void Install(bool pumpSdlEvents);
    static void Uninstall();
    static bool installed();

    // Drains SDL's event queue: mouse buttons and motion (window pixels converted to screen
    // coordinates), keys (by KeyNames; repeats ignored), window resize (Input::SetWindowSize), focus
    // loss (everything held is let go) and the quit request (FrameLoop::RequestQuit). Every event is
    // also passed to the listener, for modules that need window events of their own. Needs SDL's
    // event subsystem initialised.
    static void PumpSdlEvents();
    using SdlEventListener = std::function<void(const SDL_Event&)>;
    static void SetSdlEventListener(SdlEventListener listener);

    // The player advanced each frame (nullptr for none). The caller keeps it alive.
    static void SetScriptPlayer(InputScriptPlayer* player);
    static InputScriptPlayer* scriptPlayer();

    // What the hook runs; callable directly in tests that step without the frame loop.
    static void RunInputPhase();
};

}  // namespace engine
