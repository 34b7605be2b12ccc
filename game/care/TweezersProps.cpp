/*
 * Carries one insect at a time into the bottle. LinedInsect hangs it under point and opens the
 * cover; OnTriggerEnter, which OnTriggerStay runs too, waits for the collider named "Bottle",
 * reports the insect and lays it under insectPoint. currentInsect links the two steps: while it is
 * null, touching the bottle does nothing.
 */
#include "TweezersProps.h"

#include "BottleProps.h"
#include "InsectItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"

void TweezersProps::LinedInsect(InsectItem* insect) {
    if (!insect || !point) return;
    currentInsect = insect;
    insect->gameObject()->SetParent(point->gameObject(), false);
    insect->transform().localPosition = glm::vec3(0.0f);
    if (bottleProps) bottleProps->OpenCover();
    SoundManager::getInstance()->PlaySound(SoundName::夹住跳蚤);
}

void TweezersProps::OnTriggerEnter(engine::Collider& other) {
    if (!currentInsect || other.gameObject()->name != "Bottle") return;
    InsectItem* insect = currentInsect;
    // Cleared before the callback, so that a further trigger event finds nothing to drop and the
    // insect is reported once.
    currentInsect = nullptr;
    if (catchAcllBack) catchAcllBack(insect);
    if (!insectPoint) return;
    insect->gameObject()->SetParent(insectPoint->gameObject(), false);
    insect->transform().localPosition = {ExtendTools::RandomFloat(-0.6f, 0.6f), 0.0f,
                                         ExtendTools::RandomFloat(-1.0f, 1.0f)};
    insect->transform().localScale = glm::vec3(0.5f);
}

void TweezersProps::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "point", point);
    ctx.ReadRef(f, "insectPoint", insectPoint);
    ctx.ReadRef(f, "bottleProps", bottleProps);
}
