/*
 * Turns four numbers read from the scene into one rotation punch on the object's own transform,
 * started by each call.
 */
#include "ShakeItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/tween/Tweens.h"

void ShakeItem::Punch() {
    engine::Tweens::DOPunchRotation(transform(), vec, duration, vibrato, elasticity);
}

void ShakeItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadVec3(f, "vec", vec);
    ctx.ReadFloat(f, "duration", duration);
    ctx.ReadInt(f, "vibrato", vibrato);
    ctx.ReadFloat(f, "elasticity", elasticity);
}
