#pragma once
#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

// Widens the camera's field of view on screens narrower than the designed 1334 x 750.
class CameraScale : public engine::Component {
public:
    float baseWidth = 1334.0f;
    float baseHeight = 750.0f;

    void Awake() override;
    // The field of view for a screen of `width` x `height`.
    float AdaptedFieldOfView(float designedFieldOfView, float width, float height) const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
