#pragma once
#include "Selectable.h"
#include "UiEvent.h"

namespace engine {

// A control that runs its onClick listeners when clicked (pressed and released over it).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code: the listeners run when the button is active and interactable.
    void Click();
};

}  // namespace engine
