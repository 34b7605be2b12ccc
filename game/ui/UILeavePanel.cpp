/*
 * Binds the two answer buttons; UIManager::WireButtons gives them their actions.
 */
#include "UILeavePanel.h"

#include "engine/assets/FieldContext.h"
#include "engine/ui/Button.h"

void UILeavePanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "leaveBtn", leaveBtn);
    ctx.ReadRef(f, "stayBtn", stayBtn);
}
