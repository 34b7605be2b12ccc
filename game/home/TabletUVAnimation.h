#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
class Material;
class Renderer;
}  // namespace engine

// The tablet toy's screen: while a cat plays with the tablet it steps the screen picture through the
// six frames of its texture (three across, two down), two seconds each; the last frame stays.
class TabletUVAnimation : public engine::Component {
public:
    engine::Renderer* screen = nullptr;  // the screen's renderer; its own material is `tabletMat`
    engine::Material* tabletMat = nullptr;
    std::string screenTexture;  // the screen's picture of six frames (a "CatTexture/" name), if any
    std::vector<float> xUV{0.0f, 0.325f, 0.65f};
    std::vector<float> yUV{0.0f, 0.525f};

    static constexpr float kFrameSeconds = 2.0f;

    void Awake() override;
    void PlayUVAnimation();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine Frames();
    engine::RoutineHandle playing_;
};
