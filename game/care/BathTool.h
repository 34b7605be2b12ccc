#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class FieldContext;
class RectTransform;
}  // namespace engine

// Base of the bath's tools on the panel. A tool records its in-view position (its anchored position
// in the panel's layout) once, waits off-screen 1000 to the right, slides into view and out again.
// A dragged tool follows the finger in the plane of the panel, keeping the grab offset it was taken
// with; while `canDrag` is off it ignores drags. Derived tools hear OnBegin, OnDragging and OnEnd.
class BathTool : public engine::Component,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float kOffScreen = 1000.0f;
    static constexpr float kSlideSeconds = 0.5f;

    glm::vec2 endPos{0.0f};  // in view
    bool canDrag = false;
    bool dragging = false;

    engine::RectTransform& rect() const;
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);

    // Records the in-view position (once).
    void RecordLayout();
    // Off-screen, not draggable, nothing playing.
    virtual void ResetItem();
    // Slides into view; draggable when it arrives when `dragWhenShown`.
    void ShowItem(bool dragWhenShown = true);
    // Slides out to the right and stops dragging.
    void HideItem();
    void StopDrag();

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    virtual void OnBegin() {}
    virtual void OnDragging() {}
    virtual void OnEnd() {}
    // The finger in the parent's rectangle.
    bool PointerInParent(glm::vec2 reference, glm::vec2& local) const;

private:
    glm::vec2 grabOffset_{0.0f};
    bool recorded_ = false;
};
