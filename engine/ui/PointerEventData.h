#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;

// What a pointer event handler learns about the pointer. Positions are in the reference screen
// (1334 x 750, origin bottom left), like engine::Input; convert with Canvas::ReferenceToScreen.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous event
    glm::vec2 pressPosition{0.0f};
    GameObject* pointerCurrentRaycast = nullptr;  // topmost interface object under the pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* rawPointerPress = nullptr;        // the object hit by the press
    GameObject* pointerDrag = nullptr;            // the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may switch this off in OnInitializePotentialDrag to drag from the first move.
    bool useDragThreshold = true;
};

// Interfaces a component implements to receive interface pointer events. They go to the object
// hit (or the nearest parent that handles the event), to every enabled component there that
// implements them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
