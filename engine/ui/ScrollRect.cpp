/*
 * Moves a content rectangle behind a view in answer to drags, calls from code and inertia.
 * UpdateBounds measures both in the view's local space, CalculateOffset tells how far the content
 * must move to close a gap at an edge, and SetContentAnchoredPosition applies a move on the
 * enabled axes. During a drag the handlers place the content and LateUpdate measures its speed;
 * after release LateUpdate glides it, springs it back or holds it. The stored bounds are as old as
 * the last UpdateBounds, so it has to run before an offset is computed.
 */
#include "ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// How far content dragged `overStretch` past its end appears to move: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but stays below it, and keeps the sign. A stretch of 100 in a
    // view of 100 gives (1 - 1 / 1.55) * 100, about 35.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` to `target` (velocity is kept between calls).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor avoids a division by zero when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), which keeps the spring stable on long frames.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target; stopping there prevents oscillation.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = 0.0f;
    }
    return out;
}
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Require(*gameObject());
}

RectTransform& ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Require(*gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    auto vr = view.rect();
    viewBounds_ = {vr.min(), vr.max()};
    RectTransform* c = content.Get();
    if (!c) {
        contentBounds_ = Bounds{};
        return;
    }
    auto corners = c->GetCornersIn(view);
    // The inverted start values make the first corner set both ends. Boxing all four corners also
    // covers rotated content.
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (auto& p : corners) {
        b.min = glm::min(b.min, glm::vec2(p));
        b.max = glm::max(b.max, glm::vec2(p));
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds_.size()[axis] - b.size()[axis];
        if (excess > 0) {
            // Example: a view from -50 to 50 and content from -50 to 10 with pivot 0 have an
            // excess of 40. The center moves from -20 to 0 and the bounds become -50 to 50, so
            // content aligned to that side counts as at rest.
            float center = (b.min[axis] + b.max[axis]) * 0.5f - excess * (c->pivot[axis] - 0.5f);
            b.min[axis] = center - viewBounds_.size()[axis] * 0.5f;
            b.max[axis] = center + viewBounds_.size()[axis] * 0.5f;
        }
    }
    contentBounds_ = b;
}

// `delta` is a move not yet made. With a view of 0 to 100 and content of 0 to 300, a delta of 20
// opens a gap on the left and returns -20. A disabled axis gets 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    glm::vec2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    if (horizontal) {
        if (lo.x > viewBounds_.min.x)
            offset.x = viewBounds_.min.x - lo.x;
        else if (hi.x < viewBounds_.max.x)
            offset.x = viewBounds_.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < viewBounds_.max.y)
            offset.y = viewBounds_.max.y - hi.y;
        else if (lo.y > viewBounds_.min.y)
            offset.y = viewBounds_.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    glm::vec2 current = c->anchoredPosition();
    // A disabled axis keeps its current value, so a diagonal drag cannot shift it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. With content of 300 in a view of 100 it is
        // 200, and content starting 50 before the view's edge gives 0.25. With nothing hidden the
        // division is skipped and the answer is 0 or 1.
        float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (hidden <= 0.0f)
            out[axis] = viewBounds_.min[axis] > contentBounds_.min[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of normalizedPosition. The value is not clamped, and the horizontal and vertical
    // switches are not consulted, so code can also place a disabled axis.
    float wantedMin = viewBounds_.min[axis] - value * hidden;
    glm::vec2 anchored = c->anchoredPosition();
    float shift = wantedMin - contentBounds_.min[axis];
    if (std::abs(shift) > 0.01f) {
        anchored[axis] += shift;
        c->SetAnchoredPosition(anchored);
        UpdateBounds();
    }
    velocity[axis] = 0.0f;  // a position set from code (a tween, a page step) is not fought by inertia
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a running glide, even if no drag follows.
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocal_ = glm::vec2(0.0f);
    ViewRect().ReferencePointToLocal(e.position, pointerStartLocal_);
    // OnDrag works from this start position instead of adding up movements, so the rubber band
    // effect does not accumulate.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!ViewRect().ReferencePointToLocal(e.position, local)) return;
    UpdateBounds();
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset expects a move from where the content is now, hence the subtraction.
    glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has just put the content back at its end; Elastic then lets part of the stretch
    // through. Dragged 20 past the end of a view of 100, it shows about 9.9.
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // OnDisable clears dragging_ without an event, so a drag cut short that way does not invoke
    // onEndDrag.
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring acts only on an axis that is past its end; the other axis can go on
            // gliding.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000
                // falls to 135 after one second, however many frames that took. Speeds below 1 are
                // cut to 0 so the glide ends.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds last frame's position, so this must come before it is updated
        // below. Blending smooths the release speed: a frame of 0.02 seconds contributes 20
        // percent.
        glm::vec2 measured = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = glm::mix(velocity, measured, std::min(1.0f, dt * 10.0f));
    }
    glm::vec2 now = c->anchoredPosition();
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        now != prevPosition_) {
        // The first pass just records the state. The snapshot is stored before the event, so a
        // move made by a listener is noticed next frame.
        bool first = !hasPrev_;
        hasPrev_ = true;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = now;
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
