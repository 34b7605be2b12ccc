#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "DecorateItemBase.h"
#include "DecorateMaterial.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// Cloth (the curtains): a picture per look; look 2 also puts on its trimmings (`dress`).
class Decorate_dress : public DecorateItemBase {
public:
    DecorateMaterial itemMat;  // "matTextures"
    std::vector<engine::GameObject*> dress;
    static constexpr int kDressedLook = 2;

    void DecorateItem(int index) override;
    int LookCount() const override { return static_cast<int>(itemMat.textures.size()); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
