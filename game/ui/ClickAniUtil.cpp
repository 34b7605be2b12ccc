/*
 * Runs two scale tweens on its own transform from pointer events, both gated by the selectable
 * that Awake looks up when none was assigned.
 */
#include "ClickAniUtil.h"

#include "engine/assets/FieldContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

using engine::Tweens;

void ClickAniUtil::Awake() {
    if (!selectable) selectable = GetComponent<engine::Selectable>();
}

bool ClickAniUtil::Usable() const {
    return !selectable || selectable->IsInteractable();
}

void ClickAniUtil::OnPointerDown(engine::PointerEventData&) {
    if (!Usable()) return;
    // Drops the running scale tween first, so a quick press and release does not leave two tweens
    // writing one scale.
    Tweens::Kill(&transform());
    Tweens::DOScale(transform(), endScale, aniTime);
}

void ClickAniUtil::OnPointerUp(engine::PointerEventData&) {
    if (!Usable()) return;
    Tweens::Kill(&transform());
    Tweens::DOScale(transform(), 1.0f, aniTime);
}

void ClickAniUtil::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "endScale", endScale);
    ctx.ReadFloat(f, "aniTime", aniTime);
    ctx.ReadRef(f, "selectable", selectable);
}
