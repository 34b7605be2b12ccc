/*
 * Fills in the win screen: it starts the star burst and writes the prize, so 50 reads "X 50". It
 * only displays the amount; the coin balance isn't changed here.
 */
#include "UISuccessPanel.h"

#include <string>

#include "UISparkleEffect.h"
#include "engine/assets/FieldContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UISuccessPanel::ShowSuccessPanel(int gold) {
    if (effect) effect->Play();
    if (goldText) goldText->text = "X " + std::to_string(gold);
}

void UISuccessPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "goldText", goldText);
    ctx.ReadRef(f, "homeBtn", homeBtn);
    ctx.ReadRef(f, "restartBtn", restartBtn);
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "effect", effect);
}
