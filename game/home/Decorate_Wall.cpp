/*
 * Changes a wall under one index: the ornament at that index is made active, the others inactive,
 * and the matching wallpaper is applied.
 */
#include "Decorate_Wall.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"

void Decorate_Wall::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    // LookCount counts wallpapers, not items, so a look beyond the end of items hides every
    // ornament.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetActive(static_cast<int>(i) == currentLook_);
    wallMat.Apply(static_cast<size_t>(currentLook_));
}

void Decorate_Wall::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    ctx.ReadList(f, "items", items);
    wallMat.Read(f, ctx, "wallTextures");
}
