/*
 * Couples the ball's drag to a rubbing sound and to whoever listens in `dragSwitchAct`, and
 * switches its foam on and off.
 */
#include "BathBallItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"

void BathBallItem::ResetItem() {
    BathTool::ResetItem();
    if (effect) effect->SetActive(false);
}

void BathBallItem::PlayEffect() {
    if (effect) effect->SetActive(true);
}

void BathBallItem::OnBegin() {
    // This sound lasts until OnEnd closes it, so both must use the same sound name.
    SoundManager::getInstance()->PlaySound(SoundName::涂肥皂, 1.0f, -1);
    if (dragSwitchAct) dragSwitchAct(true);
}

void BathBallItem::OnEnd() {
    SoundManager::getInstance()->CloseLoopSound(SoundName::涂肥皂);
    if (dragSwitchAct) dragSwitchAct(false);
}

void BathBallItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "effect", effect);
}
