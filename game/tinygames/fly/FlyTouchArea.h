#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

// The fly game's touch area (the picture behind its interface): hands press, drag and release to the
// game, with the pointer in reference-screen pixels (origin bottom left).
class FlyTouchArea : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IDragHandler {
public:
    std::function<void(glm::vec2)> onDown, onDrag, onUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    bool pressed_ = false;
};
