/*
 * Decides whether the holder takes touches and whether it follows the finger, keeping the two
 * switches apart so that either can change without losing the other.
 */
#include "BrushDrag.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Image* BrushDrag::image() const {
    return gameObject()->GetComponent<engine::Image>();
}

void BrushDrag::SwitchInteractable(bool interactable) {
    interactable_ = interactable;
    if (engine::Image* i = image()) i->raycastTarget = interactable;
    if (interactable) {
        // A hold set by SwitchDragable outlasts a spell of being untouchable.
        stopDrag = DontMove;
        return;
    }
    press = false;
    stopDrag = true;
    engine::RectTransform::Require(*gameObject()).SetAnchoredPosition({0.0f, 0.0f});
}

void BrushDrag::SwitchDragable(bool candrag) {
    DontMove = !candrag;
    stopDrag = DontMove || !interactable_;
}

void BrushDrag::OnPointerDown() {
    press = interactable_;
}
