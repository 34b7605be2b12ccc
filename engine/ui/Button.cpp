/*
 * Pointer clicks and clicks from code pass the same check before listeners run.
 */
#include "Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
