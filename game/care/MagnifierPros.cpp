/*
 * Reads the magnifier's lens centre reference from its field data.
 */
#include "MagnifierPros.h"

#include "engine/assets/FieldContext.h"

void MagnifierPros::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "point", point);
}
