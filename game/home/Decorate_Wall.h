#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "DecorateItemBase.h"
#include "DecorateMaterial.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// Walls: a wallpaper picture per look and the ornaments of that look (one set shown).
class Decorate_Wall : public DecorateItemBase {
public:
    std::vector<engine::GameObject*> items;
    DecorateMaterial wallMat;  // its "wallTextures" are the looks

    void DecorateItem(int index) override;
    int LookCount() const override { return static_cast<int>(wallMat.textures.size()); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
