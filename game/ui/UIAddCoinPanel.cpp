/*
 * Fills the panel's two button pointers from the references in its document fields.
 */
#include "UIAddCoinPanel.h"

#include "engine/assets/FieldContext.h"
#include "engine/ui/Button.h"

void UIAddCoinPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "adBtn", adBtn);
    ctx.ReadRef(f, "closeBtn", closeBtn);
}
