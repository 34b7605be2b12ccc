/*
 * Shows a look as two textures, base picture and normal map, applied at one shared index under two
 * property names. LookCount counts the base pictures alone, so the two lists are paired by
 * position.
 */
#include "Decorate_Texture_Normal.h"

#include "engine/assets/FieldContext.h"

void Decorate_Texture_Normal::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    itemMat.Apply(static_cast<size_t>(currentLook_), propertyName);
    matNormalTextures.Apply(static_cast<size_t>(currentLook_), normalPropertyName);
}

void Decorate_Texture_Normal::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    itemMat.Read(f, ctx, "matTextures");
    ctx.ReadList(f, "matNormalTextures", matNormalTextures.textures);
    // Copied after itemMat.Read, so that both materials act on the same renderers with the same
    // tiling.
    matNormalTextures.renderers = itemMat.renderers;
    matNormalTextures.tiling = itemMat.tiling;
    ctx.ReadString(f, "propertyName", propertyName);
    ctx.ReadString(f, "normalPropertyName", normalPropertyName);
}
