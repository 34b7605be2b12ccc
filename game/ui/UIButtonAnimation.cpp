/*
 * Remembers the element's scale on waking, then tweens to the pressed scale and back as the
 * pointer goes down and up.
 */
#include "UIButtonAnimation.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

void UIButtonAnimation::Awake() {
    startVec = transform().localScale;
    symbol = startVec.x < 0.0f ? -1.0f : 1.0f;
    // An element with x scale -1 gets a pressed x of -0.85 instead of 0.85, which would flip it
    // during the press. The fields must be read before this runs, or the sign would be
    // overwritten.
    endScale.x *= symbol;
}

void UIButtonAnimation::OnPointerDown(engine::PointerEventData&) {
    Tweens::DOScale(transform(), endScale, 0.05f);
}

void UIButtonAnimation::OnPointerUp(engine::PointerEventData&) {
    Tweens::DOScale(transform(), startVec, 0.05f);
}

void UIButtonAnimation::OnPointerClick(engine::PointerEventData&) {
    if (useClickSound) SoundManager::getInstance()->PlaySound(SoundName::CommonClick);
}

void UIButtonAnimation::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadBool(f, "useClickSound", useClickSound);
    ctx.ReadVec3(f, "endScale", endScale);
}
