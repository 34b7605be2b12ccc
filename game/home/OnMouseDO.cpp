#include "OnMouseDO.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Time;

bool OnMouseDO::IsPointerOverUI() {
    return Input::IsPointerOverInterface();
}

void OnMouseDO::OnMouseDown() {
    if (IsPointerOverUI()) return;
    mouseDownPos = glm::vec3(Input::mousePosition(), 0.0f);
    OnMouseDownHandler();
    pressTime = static_cast<float>(Time::realtimeSinceStartup());
    isMouseDown = true;
}

void OnMouseDO::OnMouseDrag() {
    // A press that began over the interface (or elsewhere) never drags the object.
    if (!isMouseDown || IsPointerOverUI()) return;
    // Holds the drag back until the press has lasted a while, so a quick tap does not move the
    // object.
    if (static_cast<float>(Time::realtimeSinceStartup()) - pressTime < kDragDelaySeconds) return;
    OnMouseDragHandler();
}

void OnMouseDO::OnMouseUp() {
    // A release whose press was not taken by this object (it began over the interface) is none of
    // its business: it neither taps nor ends a carry it never started.
    if (!isMouseDown) return;
    isMouseDown = false;
    glm::vec3 now(Input::mousePosition(), 0.0f);
    bool tap = glm::distance(now, mouseDownPos) < maxDistance &&
               static_cast<float>(Time::realtimeSinceStartup()) - pressTime < kTapSeconds;
    if (tap)
        OnMouseUpAsButtonHandler();
    else
        OnMouseUpHandler();
}
