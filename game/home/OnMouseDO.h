#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Touch base of every tappable or draggable scene object (cats, items, gift boxes, scene click
// objects). The engine's pointer callbacks for the object's collider arrive here and become:
//   OnMouseDownHandler        the finger went down on the object, not over the interface;
//   OnMouseDragHandler        the finger moves while held, from 0.2 s after the press on;
//   OnMouseUpAsButtonHandler  a tap: released within 0.12 s of real time and less than
//                             `maxDistance` pixels from where it went down;
//   OnMouseUpHandler          any other release of a press taken by the object.
// A release whose press the object did not take (it began over the interface) calls neither.
class OnMouseDO : public engine::Component {
public:
    static constexpr float kTapSeconds = 0.12f;
    static constexpr float kDragDelaySeconds = 0.2f;

    float pressTime = 0.0f;    // real time since start when the finger went down on the object
    float maxDistance = 3.0f;  // largest finger travel in screen pixels that still counts as a tap
    bool isMouseDown = false;  // the current press started on this object and not over the interface
    glm::vec3 mouseDownPos{0.0f};

    virtual void OnMouseDownHandler() {}
    virtual void OnMouseUpHandler() {}
    virtual void OnMouseUpAsButtonHandler() {}
    virtual void OnMouseDragHandler() {}

    // Engine pointer callbacks.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    // Whether the pointer is over any interface element now.
    static bool IsPointerOverUI();
};
