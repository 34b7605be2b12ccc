#include "FlyTouchArea.h"

void FlyTouchArea::OnPointerDown(engine::PointerEventData& eventData) {
    pressed_ = true;
    if (onDown) onDown(eventData.position);
}

void FlyTouchArea::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;  // the aim follows from the first move
}

void FlyTouchArea::OnDrag(engine::PointerEventData& eventData) {
    if (pressed_ && onDrag) onDrag(eventData.position);
}

void FlyTouchArea::OnPointerUp(engine::PointerEventData& eventData) {
    // Only a release of a press this area took launches.
    if (!pressed_) return;
    pressed_ = false;
    if (onUp) onUp(eventData.position);
}
