/*
 * Passes the x of each press to PlayerJump, and drops it while no game is set.
 */
#include "JumpUpTapArea.h"

#include "JumpUpGame.h"
#include "engine/assets/FieldContext.h"

void JumpUpTapArea::OnPointerDown(engine::PointerEventData& eventData) {
    if (game) game->PlayerJump(eventData.position.x);
}

void JumpUpTapArea::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "game", game);
}
