#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DecorateItemBase.h"
#include "DecorateMaterial.h"

namespace engine {
class FieldContext;
}

// Looks that are a picture and its normal map, on named material properties.
class Decorate_Texture_Normal : public DecorateItemBase {
public:
    DecorateMaterial itemMat;            // "matTextures"
    DecorateMaterial matNormalTextures;  // "matNormalTextures", on the same renderers
    std::string propertyName = "_BaseColor";
    std::string normalPropertyName = "_NormalMap";

    void DecorateItem(int index) override;
    int LookCount() const override { return static_cast<int>(itemMat.textures.size()); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
