#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class ScratchMask;
}  // namespace engine
class EraserCheckItem;

// The water the cat spits onto the screen: a stain picture that the finger wipes away (a scratch
// mask in erase mode, following the finger) and the invisible check points over it that the rag
// counts.
class WaterStatinsController : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.3f;
    engine::ScratchMask* UIEraser = nullptr;
    std::vector<EraserCheckItem*> items;
    std::string stainPicture = "Tooth_Stains";  // the care icon the eraser shows

    // Shown, every stain back, popping in over 0.3 s, every check point back.
    void RefreshWaterStains();
    // Gone: scale 0 and inactive.
    void HideStains();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
