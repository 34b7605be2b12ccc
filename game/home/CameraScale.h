#pragma once
#include <glm/vec2.hpp>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

// Widens the camera's field of view on screens narrower than the designed 1334 x 750, and follows
// the window as it is resized: the field of view is always the designed one adapted to the current
// screen.
class CameraScale : public engine::Component {
public:
    float baseWidth = 1334.0f;
    float baseHeight = 750.0f;

    void Awake() override;
    void LateUpdate() override;
    // The field of view for a screen of `width` x `height`.
    float AdaptedFieldOfView(float designedFieldOfView, float width, float height) const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Adapt();
    float designedFieldOfView_ = 0.0f;
    glm::ivec2 adaptedTo_{0, 0};
};
