#include "UIDragBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void UIDragBase::Awake() {
    m_rt = &engine::RectTransform::Require(*gameObject());
}

void UIDragBase::OnPointerDown(engine::PointerEventData&) {
    OnPointerDown();
}

void UIDragBase::OnPointerUp(engine::PointerEventData&) {
    OnPointerUp();
}

void UIDragBase::OnBeginDrag(engine::PointerEventData& eventData) {
    // The offset is taken where the finger went down, so the piece stays where it was taken however
    // far the first movement went.
    glm::vec3 pointer;
    if (m_rt && m_rt->ReferencePointToWorld(eventData.pressPosition, pointer))
        offect = m_rt->position() - pointer;
    SetDraggedPosition(eventData);
    OnBeginDrag();
}

void UIDragBase::OnDrag(engine::PointerEventData& eventData) {
    SetDraggedPosition(eventData);
    OnDrag();
}

void UIDragBase::OnEndDrag(engine::PointerEventData&) {
    OnEndDrag();
}

void UIDragBase::SetDraggedPosition(const engine::PointerEventData& eventData) {
    // `stopDrag` freezes the position only; the drag hooks still run.
    if (stopDrag || !m_rt) return;
    glm::vec3 pointer;
    if (m_rt->ReferencePointToWorld(eventData.position, pointer)) m_rt->SetPosition(pointer + offect);
}
