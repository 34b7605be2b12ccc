/*
 * Ties the razor's drag to what goes with it: taking it reports true and starts a looping sound,
 * letting go reports false and ends sound and effect.
 */
#include "RazorItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"

void RazorItem::InitItem(std::function<void(bool)> act) {
    switchRazorAct = std::move(act);
    RecordLayout();
}

void RazorItem::ResetItem() {
    BathTool::ResetItem();
    if (effect) effect->SetActive(false);
}

void RazorItem::OnBegin() {
    if (switchRazorAct) switchRazorAct(true);
    SoundManager::getInstance()->PlaySound(SoundName::剃毛, 1.0f, -1);
}

void RazorItem::OnDragging() {
    float x = anchoredPosition().x;
    // At x = 0 the effect shows; at exactly -102 or 240 it is off.
    if (effect) effect->SetActive(x > kOverCatFrom && x < kOverCatTo);
}

void RazorItem::OnEnd() {
    if (effect) effect->SetActive(false);
    if (switchRazorAct) switchRazorAct(false);
    SoundManager::getInstance()->CloseLoopSound(SoundName::剃毛);
}

void RazorItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "effect", effect);
}
