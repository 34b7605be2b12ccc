/*
 * Dresses a show cat once at start, through the skin controller named in the fields or else one
 * found in the object's hierarchy.
 */
#include "CatJumpController.h"

#include "engine/core/GameObject.h"
#include "game/cats/CatSkinController.h"

void CatJumpController::Start() {
    if (!skinController) skinController = gameObject()->GetComponentInChildren<CatSkinController>(true);
    if (skinController) skinController->SetCatSkinAndScale(kDisplayCatId, kDisplayScale, true);
}

void CatJumpController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "skinController", skinController);
}
