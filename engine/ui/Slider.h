#pragma once
#include "RectTransform.h"
#include "Selectable.h"
#include "UiEvent.h"

namespace engine {

// A value between minValue and maxValue shown by a fill rectangle and a handle, both anchored
// along the slider's direction. Pressing or dragging on it sets the value under the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }
    void OnEnable() override { UpdateVisuals(); }

    // Moves the fill and handle to the current value.
    void UpdateVisuals();

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    RectTransform& TrackArea();
    float value_ = 0.0f;
};

}  // namespace engine
