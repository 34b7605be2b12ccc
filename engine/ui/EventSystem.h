#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "PointerEventData.h"
#include "UISystem.h"

namespace engine {

// The pointer as the interface needs it each frame: where it is (reference screen 1334 x 750,
// origin bottom left) and whether the button went down, is held, or came up this frame.
struct PointerState {
    glm::vec2 position{0.0f};
    bool down = false;
    bool held = false;
    bool up = false;
};

// Delivers the pointer to the interface. Each frame (Input phase) it reads the pointer source and
// any injected events, ray-casts the interface (topmost canvas and sibling first), and sends pointer
// down/up/click and drag begin/drag/end to the handler interfaces of PointerEventData.h.
//
// A click goes to the object that took the press when the release is over it too; once a drag
// starts on a different object (a scroll view around a button), the press is cancelled. A press on
// an interface element makes IsPointerOverGameObject() true until the frame after the release.
class EventSystem {
public:
    // Where the pointer comes from, polled once a frame; the app connects engine::Input here.
    static void SetPointerSource(std::function<PointerState()> source);
    // Events for tests and scripts, handled in order at the next Process (a press and a release
    // injected in one frame make a click).
    static void InjectPointerDown(glm::vec2 referencePosition);
    static void InjectPointerMove(glm::vec2 referencePosition);
    static void InjectPointerUp(glm::vec2 referencePosition);

    // One frame of pointer handling: the injected events, then the source.
    static void Process();
    // Adds the Input-phase hook that calls Process every frame. Safe to call again.
    static void Install();

    // Is the pointer over the interface (or holding a press that began on it)?
    static bool IsPointerOverGameObject();
    // Is the pointer held down (wherever the press began), and where is it (reference pixels)?
    static bool IsPointerHeld();
    static glm::vec2 PointerPosition();
    // Does an interface ray cast at this point hit anything?
    static bool IsPointerOverUi(glm::vec2 referencePosition);
    // Raycast-target graphics under a point, topmost first.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 referencePosition);

    // Movement (reference pixels) before a press becomes a drag.
    static inline float dragThreshold = 10.0f;

    // Forgets the pointer, the source and queued events (tests).
    static void Reset();
};

}  // namespace engine
