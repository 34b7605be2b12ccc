/*
 * Turns a pointer position or a value set by code into a clamped number, and shows it by moving
 * the anchors of the fill and the handle. Pointer events go through SetFromPointer to a 0..1
 * share, then SetNormalizedValue and Set, where the value is stored, drawn and announced in that
 * order. Direction must be read the same way in UpdateVisuals and SetFromPointer, or the handle
 * would leave the pointer.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
    // minValue may be the larger one, while std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (std::abs(maxValue - minValue) < 1e-9f) return 0.0f;
    // Also works with swapped limits: from 10 to 0, the value 4 gives -6 / -10 = 0.6. The clamp
    // covers limits changed after the value was stored.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // The limits or the direction may have changed though the value did not, so the visuals
        // are still refreshed, without an event.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        // Reversed directions fill from the far end: n = 0.25 gives anchors 0.75 to 1 and the
        // handle at 0.75. Anchors across the axis stay as they are.
        lo[axis] = reversed ? 1.0f - n : 0.0f;
        hi[axis] = reversed ? 1.0f : n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

// Anchors are shares of the parent's rectangle, so the pointer is measured in the handle's parent,
// else the fill's parent, else the slider itself.
RectTransform& Slider::TrackArea() {
    if (RectTransform* h = handleRect.Get(); h && h->parentRect()) return *h->parentRect();
    if (RectTransform* f = fillRect.Get(); f && f->parentRect()) return *f->parentRect();
    return RectTransform::Require(*gameObject());
}

void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform& area = TrackArea();
    glm::vec2 local;
    if (!area.ReferencePointToLocal(e.position, local)) return;
    auto r = area.rect();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // The share is counted from the rectangle's low edge: with a low edge of -100 and a width of
    // 200, local 50 gives 0.75.
    float t = std::clamp((local[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
