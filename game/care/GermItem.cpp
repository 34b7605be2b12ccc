/*
 * Carries one germ from its idle move to its removal: InitGerm arms it with a callback, GermDie
 * plays the death, reports it and schedules the destruction.
 */
#include "GermItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"

void GermItem::InitGerm(int num, std::function<void(GermItem*)> act) {
    onGermDieAct = std::move(act);
    dying_ = false;
    SwitchGerm(true);
    if (component) component->Play("stand" + std::to_string(num + 1), 0);
}

void GermItem::SwitchGerm(bool show) {
    gameObject()->SetActive(show);
}

void GermItem::GermDie() {
    // A second hit during the kDieSeconds before removal is ignored, so callback and sound come
    // once.
    if (dying_) return;
    dying_ = true;
    if (component) component->Play("die", 1);
    if (onGermDieAct) onGermDieAct(this);
    engine::Object::Destroy(gameObject(), kDieSeconds);
    SoundManager::getInstance()->PlaySound(SoundName::消灭病毒);
}

void GermItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "component", component);
}
