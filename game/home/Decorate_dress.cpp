/*
 * Applies the cloth's picture for a look and sets its trimmings to match.
 */
#include "Decorate_dress.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"

void Decorate_dress::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    itemMat.Apply(static_cast<size_t>(currentLook_));
    // Runs on each change, so going from look 2 to look 1 takes the trimmings off again.
    for (engine::GameObject* o : dress)
        if (o) o->SetActive(currentLook_ == kDressedLook);
}

void Decorate_dress::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    itemMat.Read(f, ctx, "matTextures");
    ctx.ReadList(f, "dress", dress);
}
