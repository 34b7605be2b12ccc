/*
 * Counts the seconds the dryer is held and passes the share done to dryerAct each frame, while
 * OnBegin and OnEnd switch the air effect and the sound with the hold.
 */
#include "DryerItem.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/SoundManager.h"

void DryerItem::InitItem(std::function<void(float)> act) {
    dryerAct = std::move(act);
    RecordLayout();
}

void DryerItem::ResetItem() {
    BathTool::ResetItem();
    accumulateTime = persent = 0.0f;
    if (effect) effect->SetActive(false);
}

void DryerItem::Show() {
    accumulateTime = persent = 0.0f;
    ShowItem();
}

void DryerItem::OnBegin() {
    if (effect) effect->SetActive(true);
    SoundManager::getInstance()->PlaySound(SoundName::吹风机, 1.0f, -1);
}

void DryerItem::OnEnd() {
    if (effect) effect->SetActive(false);
    SoundManager::getInstance()->CloseLoopSound(SoundName::吹风机);
}

void DryerItem::Update() {
    if (!dragging) return;
    accumulateTime += engine::Time::deltaTime();
    // 1.5 s of holding out of 3 gives 0.5; the cap keeps a late frame from reporting more than 1.
    persent = std::min(accumulateTime / totalShowerTime, 1.0f);
    // At the full share the dryer is sent away before dryerAct hears 1.
    if (persent >= 1.0f) HideItem();
    if (dryerAct) dryerAct(persent);
}

void DryerItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "effect", effect);
    ctx.ReadFloat(f, "totalShowerTime", totalShowerTime);
}
