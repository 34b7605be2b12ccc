/*
 * Ties an endless yoyo scale tween to the enabled state: enabling starts it afresh, and disabling
 * kills it and leaves the scale wherever it was.
 */
#include "UITweenItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using engine::Tweens;

void UITweenItem::OnEnable() {
    Tweens::Kill(&transform());
    // Undoes the scale left by the last disable, which would otherwise become the low point of the
    // breath.
    transform().localScale = glm::vec3(1.0f);
    Tweens::DOScale(transform(), endScale, tweenTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UITweenItem::OnDisable() {
    Tweens::Kill(&transform());
}

void UITweenItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadVec3(f, "endScale", endScale);
    ctx.ReadFloat(f, "tweenTime", tweenTime);
}
