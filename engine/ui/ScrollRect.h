#pragma once
#include <glm/glm.hpp>

#include "PointerEventData.h"
#include "RectTransform.h"
#include "UiEvent.h"
#include "engine/core/Component.h"

namespace engine {

// A view that the pointer drags its content through. The content (a child of the viewport) moves
// horizontally and/or vertically; after a release it keeps gliding (inertia) and, when dragged past
// its ends, springs back (Elastic) or is held (Clamped).
//
// normalizedPosition: x 0 shows the content's left end, 1 its right end; y 0 the bottom, 1 the top.
// onValueChanged fires (with normalizedPosition) in the frame the content moved; onEndDrag when a
// drag of the view is released.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    glm::vec2 velocity{0.0f};         // reference units per second

    UiEvent<glm::vec2> onValueChanged;
    UiEvent<> onBeginDrag;
    UiEvent<> onEndDrag;

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(x, 0); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(y, 1); }
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform& ViewRect();
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedAxis(float value, int axis);

    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    glm::vec2 prevPosition_{0.0f};
    bool hasPrev_ = false;
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f}, contentStartPosition_{0.0f};
};

}  // namespace engine
