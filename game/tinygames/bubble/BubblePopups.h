#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace OrbVolley {

struct GameState;
struct LevelGoal;

// The bubble game's popups, documents under "Popups/" shown over the screen: opening one puts it
// under the screen's canvas by its own name ("WinPopup"), so scripts reach "WinPopup/closeBtn".
class BubblePopups {
public:
    static engine::GameObject* Open(engine::GameObject* canvas, const std::string& name);
    static void Close(engine::GameObject* popup);
    static void SetText(engine::GameObject* popup, const std::string& path, const std::string& text);
    static void SetActive(engine::GameObject* popup, const std::string& path, bool active);
    static void OnClick(engine::GameObject* popup, const std::string& path, std::function<void()> action);
    // Any popup open under the canvas.
    static bool AnyOpen(engine::GameObject* canvas);
    // Fills the goal rows "Goals/Goal0" ... "Goal2" under `root`, one per goal (the rest hidden): the
    // goal's picture (a bubble of its colour, with its shape mark when `shapesOn`; a fish; a leaf) and
    // its text; with `state`, a row's "Mark" ticks a reached goal and crosses the others, and its
    // "Count" shows how far it has come ("3/8").
    static void ShowGoals(engine::GameObject* root, const std::vector<LevelGoal>& goals, const GameState* state,
                          bool shapesOn);
};

}  // namespace OrbVolley
