/*
 * Shows a look either as a picture on the first carpet or by swapping in the second model.
 */
#include "Decorate_Carpet.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"

int Decorate_Carpet::LookCount() const {
    int pictures = static_cast<int>(itemMat.textures.size());
    // Two pictures with carpet1Index 2 make three looks; four pictures make four, and the model
    // then takes the place of picture 2.
    return carpet1 ? std::max(pictures, carpet1Index + 1) : pictures;
}

void Decorate_Carpet::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    bool second = carpet1 && currentLook_ == carpet1Index;
    if (carpet1) carpet1->SetActive(second);
    if (carpet0) carpet0->SetActive(!second);
    if (!second) itemMat.Apply(static_cast<size_t>(currentLook_));
}

void Decorate_Carpet::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    itemMat.Read(f, ctx, "matTextures");
    ctx.ReadRef(f, "carpet0", carpet0);
    ctx.ReadRef(f, "carpet1", carpet1);
    ctx.ReadInt(f, "carpet1Index", carpet1Index);
}
