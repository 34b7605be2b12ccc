#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class RectTransform;
}

// Base of interface pieces the player drags (the tooth brush of the teeth game). It keeps its offset
// from the pointer and follows it in its own plane; derived pieces override the parameterless hooks.
class UIDragBase : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    glm::vec3 offect{0.0f};  // element position minus the pointer, in the element's plane
    bool stopDrag = false;
    engine::RectTransform* m_rt = nullptr;

    void Awake() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnBeginDrag() {}
    virtual void OnDrag() {}
    virtual void OnEndDrag() {}

    void SetDraggedPosition(const engine::PointerEventData& eventData);
};
