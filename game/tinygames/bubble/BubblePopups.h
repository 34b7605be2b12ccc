#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace OrbVolley {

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
};

}  // namespace OrbVolley
