#pragma once
#include <nlohmann/json_fwd.hpp>

#include "DecorateItemBase.h"
#include "DecorateMaterial.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// A carpet: look carpet1Index is a second carpet model; the other looks are pictures on the first.
class Decorate_Carpet : public DecorateItemBase {
public:
    DecorateMaterial itemMat;  // "matTextures"
    engine::GameObject* carpet0 = nullptr;
    engine::GameObject* carpet1 = nullptr;
    int carpet1Index = 2;

    void DecorateItem(int index) override;
    // The pictures, and the second model when it comes after them.
    int LookCount() const override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
