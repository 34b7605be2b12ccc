/*
 * Passes a curtain request on to the scene's wardrobe; while none is set, the request does
 * nothing.
 */
#include "SceneObjManager.h"

#include "WardrobeClick.h"
#include "engine/assets/FieldContext.h"

void SceneObjManager::SwitchWardrobe(bool open) {
    if (wardrobe) wardrobe->SwitchCurtainState(open);
}

void SceneObjManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "wardrobe", wardrobe);
}
