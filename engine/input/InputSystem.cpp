/*
 * Feeds SDL events and scripted input into Input from a single frame loop hook. Install registers
 * RunInputPhase, which pumps SDL if asked to, advances the script player and then lets Input apply
 * what was queued. The hook id, the pump flag, the player and the listener live in one shared
 * HookState that all the static methods use.
 */
#include "InputSystem.h"

#include <SDL.h>

#include "Input.h"
#include "InputScriptPlayer.h"
#include "KeyNames.h"
#include "engine/core/FrameLoop.h"

namespace engine {
namespace {
struct HookState {
    // 0 means not installed.
    int hookId = 0;
    bool pumpSdl = false;
    InputScriptPlayer* player = nullptr;
    InputSystem::SdlEventListener listener;
};
HookState& Hook() {
    static HookState state;
    return state;
}

// SDL numbers the buttons left 1, middle 2, right 3, while Input uses left 0, right 1, middle 2.
// Other buttons give -1, which Translate drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            FrameLoop::RequestQuit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(e.button.button);
            if (button < 0) break;
            // Converted with the window size known at this point, so a resize earlier in the queue
            // already counts.
            glm::vec2 at =
                Input::WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectPress(at, button);
            else
                Input::InjectRelease(at, button);
            break;
        }
        case SDL_MOUSEMOTION:
            Input::InjectMove(
                Input::WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL sends further key-down events while a key is held; skipping them passes on only
            // the real press.
            if (e.key.repeat) break;
            std::string name = KeyNames::FromSdlKeycode(e.key.keysym.sym);
            // Keys without a name in KeyNames are ignored.
            if (!name.empty()) Input::InjectKey(name, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Input::SetWindowSize(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectReleaseAll();
            break;
        default:
            break;
    }
}
}  // namespace

void InputSystem::Install(bool pumpSdlEvents) {
    Hook().pumpSdl = pumpSdlEvents;
    if (Hook().hookId == 0) Hook().hookId = FrameLoop::AddHook(FrameLoop::Phase::Input, [] { RunInputPhase(); });
}

// The player and listener stay set and are used again after another Install.
void InputSystem::Uninstall() {
    if (Hook().hookId != 0) FrameLoop::RemoveHook(Hook().hookId);
    Hook().hookId = 0;
    Hook().pumpSdl = false;
}

bool InputSystem::installed() {
    return Hook().hookId != 0;
}

void InputSystem::PumpSdlEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Translate(e);
        // The listener runs after Input has been given the event, and also sees events that
        // Translate ignores.
        if (Hook().listener) Hook().listener(e);
    }
}

void InputSystem::SetSdlEventListener(SdlEventListener listener) {
    Hook().listener = std::move(listener);
}

// Only the pointer is stored, so set nullptr before the player is destroyed.
void InputSystem::SetScriptPlayer(InputScriptPlayer* player) {
    Hook().player = player;
}
InputScriptPlayer* InputSystem::scriptPlayer() {
    return Hook().player;
}

// Input::Update must come last: events queued after it would wait for the next frame. SDL events
// are queued ahead of the script's, so they are applied first.
void InputSystem::RunInputPhase() {
    if (Hook().pumpSdl) PumpSdlEvents();
    if (Hook().player) Hook().player->Advance();
    Input::Update();
}

}  // namespace engine
