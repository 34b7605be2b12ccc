/*
 * Moves the shower head through one shower: StartShower drops it into view, dragging it over the
 * cat gathers time, and EndShower sends it up again. Update reports the share done through
 * showerAct, and OnEnd brings an unfinished head back to its resting place.
 */
#include "ShowerNozzleItem.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

void ShowerNozzleItem::InitItem(std::function<void(float)> act) {
    showerAct = std::move(act);
    RecordLayout();
}

void ShowerNozzleItem::ResetItem() {
    Tweens::Kill(&transform());
    StopDrag();
    accumulateTime = persent = 0.0f;
    if (dripEffect) dripEffect->SetActive(false);
    SetAnchoredPosition(startPos);
}

void ShowerNozzleItem::StartShower() {
    ResetItem();
    engine::RectTransform* r = &rect();
    engine::Handle<ShowerNozzleItem> self(this);
    Tweens::DOAnchorPosY(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, kShownY,
        0.5f)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([self] {
            // Dragging is allowed only once the drop has finished. The handle is asked again here
            // because the item may be gone by then.
            if (ShowerNozzleItem* n = self.Get()) n->canDrag = true;
        });
}

void ShowerNozzleItem::EndShower() {
    StopDrag();
    if (dripEffect) dripEffect->SetActive(false);
    Tweens::Kill(&transform());
    engine::RectTransform* r = &rect();
    Tweens::DOAnchorPosY(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, kAwayY,
        0.5f);
}

void ShowerNozzleItem::OnBegin() {
    if (dripEffect) dripEffect->SetActive(true);
    SoundManager::getInstance()->PlaySound(SoundName::淋浴, 1.0f, -1);
}

void ShowerNozzleItem::OnDragging() {
    glm::vec2 p = anchoredPosition();
    // Only the height is held: a finger at y = 700 leaves the head at 650, while x stays free.
    p.y = std::clamp(p.y, kHeldY.x, kHeldY.y);
    SetAnchoredPosition(p);
}

void ShowerNozzleItem::Update() {
    if (!dragging || anchoredPosition().x >= kOverCatX) return;
    accumulateTime += engine::Time::deltaTime();
    // With the default 3 seconds, 1.5 seconds over the cat give 0.5; the cap keeps a long last
    // frame from passing 1.
    persent = std::min(accumulateTime / totalShowerTime, 1.0f);
    // Runs before the report, so the head is already leaving when the listener hears of 1.
    if (persent >= 1.0f) EndShower();
    if (showerAct) showerAct(persent);
}

void ShowerNozzleItem::OnEnd() {
    if (dripEffect) dripEffect->SetActive(false);
    SoundManager::getInstance()->CloseLoopSound(SoundName::淋浴);
    // At the full share this move is skipped, because EndShower takes the head out of view itself.
    if (persent < 1.0f) {
        engine::RectTransform* r = &rect();
        Tweens::DOAnchorPos(
            r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); },
            targetPos, 0.3f);
    }
}

void ShowerNozzleItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "dripEffect", dripEffect);
    ctx.ReadVec2(f, "startPos", startPos);
    ctx.ReadVec2(f, "targetPos", targetPos);
    ctx.ReadFloat(f, "totalShowerTime", totalShowerTime);
}
