/*
 * Passes a tap on to the game manager as a request for decoration mode, and switches the sign's
 * visibility, falling back to its own object.
 */
#include "DecorateEnter.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "game/cats/GameManager.h"

void DecorateEnter::OnMouseUpAsButtonHandler() {
    if (GameManager* gm = GameManager::getInstance()) gm->SwitchDecorateState(true);
}

void DecorateEnter::SwitchSignObj(bool show) {
    (signObj ? signObj : gameObject())->SetActive(show);
}

void DecorateEnter::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "signObj", signObj);
}
