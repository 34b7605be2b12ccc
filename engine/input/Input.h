#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "Touch.h"

namespace engine {

class GameObject;

// Pointer and keyboard, polled per frame.
//
// Screen coordinates are those of the 1334 x 750 reference screen with the origin at the BOTTOM left,
// x to the right and y up; the renderer and the interface use the same convention. Window pixels
// (origin top left, y down, any window size) are converted with SetWindowSize / WindowToScreen.
//
// The mouse is the one finger: the left button (0) also drives touchCount and GetTouch(0). States
// change once per frame, in the Input phase of the frame loop (see InputSystem): events that arrived
// since the previous frame are applied in order, so a press and a release in the same frame make both
// GetMouseButtonDown(0) and GetMouseButtonUp(0) true in that frame.
//
// Scene pointer events: a press of button 0 asks the interface hit test first; when the pointer is
// over the interface, that whole press delivers nothing to the scene. Otherwise the scene picker names
// the object under the pointer, whose components get OnMouseDown, then OnMouseDrag every later frame
// while held, then OnMouseUp on release and OnMouseUpAsButton when released over the same object.
class Input {
public:
    static constexpr float kScreenWidth = 1334.0f;
    static constexpr float kScreenHeight = 750.0f;

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    // 1 while the left button is held and in the frame it is released, else 0.
    static int touchCount();
    // The finger's state this frame (index 0 only). A press released within the same frame shows as
    // Began in that frame and Ended, without movement, in the next.
    static Touch GetTouch(int index);

    // Keys by name, case-insensitive: "escape", "space", "return", "a", "1", "left", "left shift",
    // "f1", ... (see KeyNames).
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();      // a key or mouse button is held
    static bool anyKeyDown();  // a key or mouse button went down this frame

    // The interface hit test at the current pointer position (false when none is set).
    static bool IsPointerOverInterface();

    // The window's size in the units of its mouse events; the reference size until set.
    static void SetWindowSize(int width, int height);
    static glm::vec2 WindowToScreen(float windowX, float windowY);

    // Injected events, applied at the next Input phase, in order, in screen coordinates (y up).
    static void InjectPress(glm::vec2 position, int button = 0);
    static void InjectMove(glm::vec2 position);
    static void InjectRelease(glm::vec2 position, int button = 0);
    static void InjectPress(float x, float y) { InjectPress({x, y}); }
    static void InjectMove(float x, float y) { InjectMove({x, y}); }
    static void InjectRelease(float x, float y) { InjectRelease({x, y}); }
    static void InjectKey(std::string_view name, bool down);
    // Lets go of every held key and button (the window lost focus).
    static void InjectReleaseAll();

    // The object whose collider is under a screen point, or nullptr (the main camera's ray cast).
    using ScenePicker = std::function<GameObject*(glm::vec2 screenPosition)>;
    // Whether the interface covers a screen point.
    using InterfaceHitTest = std::function<bool(glm::vec2 screenPosition)>;
    static void SetScenePicker(ScenePicker picker);
    static void SetInterfaceHitTest(InterfaceHitTest hitTest);

    // Applies the queued events and delivers scene pointer events; the Input phase runs it.
    static void Update();
    // Forgets all state, queued events, the picker, the hit test and the window size (tests).
    static void Reset();
};

}  // namespace engine
