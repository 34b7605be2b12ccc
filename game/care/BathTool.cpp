/*
 * Slides a tool between its recorded place in view and a spot 1000 to the right, and moves it with
 * the finger while a drag is live. ResetItem, ShowItem and HideItem each record the place first
 * and kill the running tween, so two slides don't fight over one position. Drag events run from
 * begin through drag to end, gated by canDrag and dragging, and those let through reach the
 * derived hooks.
 */
#include "BathTool.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using engine::Tweens;

engine::RectTransform& BathTool::rect() const {
    return engine::RectTransform::Require(*gameObject());
}

glm::vec2 BathTool::anchoredPosition() const {
    return rect().anchoredPosition();
}

void BathTool::SetAnchoredPosition(glm::vec2 p) {
    rect().SetAnchoredPosition(p);
}

void BathTool::RecordLayout() {
    // A second recording could catch the tool off-screen. With endPos.x at 200 it waits at 1200,
    // and recording that would send it to 2200.
    if (recorded_) return;
    recorded_ = true;
    endPos = anchoredPosition();
}

void BathTool::ResetItem() {
    RecordLayout();
    Tweens::Kill(&transform());
    StopDrag();
    SetAnchoredPosition({endPos.x + kOffScreen, 0.0f});
}

void BathTool::ShowItem(bool dragWhenShown) {
    RecordLayout();
    Tweens::Kill(&transform());
    engine::RectTransform* r = &rect();
    engine::Handle<BathTool> self(this);
    Tweens::DOAnchorPos(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, endPos,
        kSlideSeconds)
        .SetTarget(&transform())
        .OnComplete([self, dragWhenShown] {
            if (BathTool* t = self.Get()) t->canDrag = dragWhenShown;
        });
}

void BathTool::HideItem() {
    RecordLayout();
    StopDrag();
    Tweens::Kill(&transform());
    engine::RectTransform* r = &rect();
    Tweens::DOAnchorPosX(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); },
        endPos.x + kOffScreen, kSlideSeconds)
        .SetTarget(&transform());
}

void BathTool::StopDrag() {
    bool was = dragging;
    canDrag = false;
    // Cleared before OnEnd, so a drag ended here isn't ended again by a later OnEndDrag.
    dragging = false;
    if (was) OnEnd();
}

bool BathTool::PointerInParent(glm::vec2 reference, glm::vec2& local) const {
    engine::RectTransform* parent = rect().parentRect();
    return parent && parent->ReferencePointToLocal(reference, local);
}

void BathTool::OnInitializePotentialDrag(engine::PointerEventData& e) {
    e.useDragThreshold = false;  // a tool moves with the finger from its first movement
}

void BathTool::OnBeginDrag(engine::PointerEventData& e) {
    // The grab offset is taken where the finger went down, so a fast first movement keeps the tool
    // under the finger.
    glm::vec2 local;
    if (!canDrag || !PointerInParent(e.pressPosition, local)) return;
    dragging = true;
    // With the tool at x 300 and the finger at 280 the offset is 20, so a finger at 350 puts the
    // tool at 370.
    grabOffset_ = glm::vec2(transform().localPosition) - local;
    OnBegin();
    OnDrag(e);
}

void BathTool::OnDrag(engine::PointerEventData& e) {
    glm::vec2 local;
    if (!dragging || !canDrag || !PointerInParent(e.position, local)) return;
    glm::vec2 at = local + grabOffset_;
    transform().localPosition = {at.x, at.y, transform().localPosition.z};
    OnDragging();
}

void BathTool::OnEndDrag(engine::PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    OnEnd();
}
