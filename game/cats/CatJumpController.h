#pragma once
#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"

class CatSkinController;

// A display cat on a screen outside the house: when it starts it wears the looks of cat 102 at scale 8
// with the standard body.
class CatJumpController : public engine::Component {
public:
    static constexpr int kDisplayCatId = 102;
    static constexpr float kDisplayScale = 8.0f;

    CatSkinController* skinController = nullptr;

    void Start() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);
};
