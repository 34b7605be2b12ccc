#pragma once

namespace engine {
class GameObject;
}

// How the panels inside an arcade game's scene appear and go: a quick pop-in, and off at once.
struct TinyGamePanelDisplay {
    static void Show(engine::GameObject& panel);
    static void Hide(engine::GameObject& panel);
};
