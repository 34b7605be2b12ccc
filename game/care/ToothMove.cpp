/*
 * Moves the paste tube with the finger and fills the paste picture on the brush. ToothPaste opens
 * and closes the dragging through SwitchDragable; the pointer handlers keep held_ and move the
 * tube, while Update measures nozzle against brush once a frame and raises NeedAdd's fillAmount. A
 * frame that finds the fill already at 1 calls ToothPaste::PasteFull, which in turn switches the
 * dragging off here.
 */
#include "ToothMove.h"

#include <algorithm>

#include "CareUiUnits.h"
#include "ToothPaste.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void ToothMove::Awake() {
    if (!AllTooth && transform().parent() && transform().parent()->parent())
        AllTooth = transform().parent()->parent()->gameObject()->GetComponent<ToothPaste>();
}

void ToothMove::SwitchDragable(bool candrag) {
    canDrag_ = candrag;
    if (!candrag) held_ = false;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->raycastTarget = candrag;
}

void ToothMove::OnPointerDown(engine::PointerEventData& e) {
    if (!canDrag_) return;
    held_ = true;
    startpos = e.position;
}

void ToothMove::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
}

void ToothMove::OnInitializePotentialDrag(engine::PointerEventData& e) {
    e.useDragThreshold = false;
}

void ToothMove::OnDrag(engine::PointerEventData& e) {
    if (!canDrag_) return;
    Dleta = e.position - startpos;
    // The start moves along with each event, so Dleta is the step since the last event, not the
    // way since the press; otherwise earlier movement would be added again.
    startpos = e.position;
    glm::vec3 p = transform().localPosition + glm::vec3(Dleta, 0.0f);
    // Kept on the screen: integer halves of the reference screen, less the margin.
    glm::vec2 half = glm::vec2(glm::ivec2(engine::Canvas::kReferenceScreen) / 2) - kEdge;
    p.x = std::clamp(p.x, -half.x, half.x);
    p.y = std::clamp(p.y, -half.y, half.y);
    transform().localPosition = p;
}

void ToothMove::Update() {
    if (!held_ || !canDrag_ || !NeedAdd || !NeedFindPos || !CurGetPos) return;
    if (ReferenceDistance(*this, CurGetPos->position(), NeedFindPos->position()) >= findDistance) return;
    if (NeedAdd->fillAmount < 1.0f) {
        // From 0 it takes about 100 held frames to fill the brush, whatever their length in
        // seconds; min stops the last step at 1.
        NeedAdd->fillAmount = std::min(1.0f, NeedAdd->fillAmount + kPastePerFrame);
        return;
    }
    if (AllTooth) AllTooth->PasteFull();
}

void ToothMove::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "NeedAdd", NeedAdd);
    ctx.ReadRef(f, "NeedFindPos", NeedFindPos);
    ctx.ReadRef(f, "CurGetPos", CurGetPos);
    ctx.ReadFloat(f, "findDistance", findDistance);
}
