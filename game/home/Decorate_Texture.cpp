/*
 * Shows a look by swapping the texture on the thing's material; DecorateItem stores the index that
 * ValidLook returns and applies the texture at it.
 */
#include "Decorate_Texture.h"

#include "engine/assets/FieldContext.h"

void Decorate_Texture::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    itemMat.Apply(static_cast<size_t>(currentLook_));
}

void Decorate_Texture::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    itemMat.Read(f, ctx, "matTextures");
}
