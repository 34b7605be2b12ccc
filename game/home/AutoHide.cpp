/*
 * Each enabling restarts the countdown, and Update acts once it reaches zero.
 */
#include "AutoHide.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoHide::OnEnable() {
    _time = hideTime;
}

void AutoHide::Update() {
    _time -= engine::Time::deltaTime();
    // The test follows the subtraction, so a hideTime of zero or less hides on the first Update.
    if (_time > 0.0f) return;
    if (destroyOnHide)
        engine::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void AutoHide::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "hideTime", hideTime);
    ctx.ReadBool(f, "destroyOnHide", destroyOnHide);
}
