#pragma once
#include <nlohmann/json_fwd.hpp>

#include "DecorateItemBase.h"
#include "DecorateMaterial.h"

namespace engine {
class FieldContext;
}

// Looks that are pictures on the thing's material.
class Decorate_Texture : public DecorateItemBase {
public:
    DecorateMaterial itemMat;  // its "matTextures" are the looks

    void DecorateItem(int index) override;
    int LookCount() const override { return static_cast<int>(itemMat.textures.size()); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
