/*
 * Switches the brush tool between squeezing and brushing, with full_ recording which of the two
 * holds. OnShowCallBack gives the drag to the tube, PasteFull hands it back to the holder and
 * swaps the two brushes, and ResetThing returns to the bare brush with an empty paste picture.
 */
#include "ToothPaste.h"

#include "BrushDrag.h"
#include "ToothMove.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ToothPaste::OnShowCallBack() {
    if (full_) return;
    if (brushDrag) brushDrag->SwitchDragable(false);
    if (toothMove) toothMove->SwitchDragable(true);
}

void ToothPaste::PasteFull() {
    if (full_) return;
    full_ = true;
    if (brushDrag) brushDrag->SwitchDragable(true);
    if (brushBefore) brushBefore->SetActive(false);
    if (brushAfter) brushAfter->SetActive(true);
    if (toothMove) toothMove->SwitchDragable(false);
}

void ToothPaste::ResetThing() {
    // While full_ is set OnShowCallBack returns early, so without this line the tube would stay
    // locked at the next use.
    full_ = false;
    if (brushDrag) brushDrag->SwitchDragable(true);
    if (paste) paste->fillAmount = 0.0f;
    if (brushBefore) brushBefore->SetActive(true);
    if (brushAfter) brushAfter->SetActive(false);
    if (toothMove) {
        toothMove->transform().localPosition = glm::vec3(kTubeRest, 0.0f);
        toothMove->SwitchDragable(false);
    }
}

void ToothPaste::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    BaseToothWorkThing::ReadFields(f, ctx);
    ctx.ReadRef(f, "brushBefore", brushBefore);
    ctx.ReadRef(f, "brushAfter", brushAfter);
    ctx.ReadRef(f, "paste", paste);
    ctx.ReadRef(f, "toothMove", toothMove);
    ctx.ReadRef(f, "brushDrag", brushDrag);
}
