/*
 * Remembers the camera's designed field of view once, in Awake, and derives the current one from
 * it whenever the target size changes, so repeated resizes do not add up.
 */
#include "CameraScale.h"

#include "engine/render/Camera.h"

float CameraScale::AdaptedFieldOfView(float designedFieldOfView, float width, float height) const {
    if (width <= 0 || height <= 0 || baseHeight <= 0) return designedFieldOfView;
    float a = width / height;
    float b = baseWidth / baseHeight;
    // At 1000 x 750 the ratio is 1.333 against the designed 1.779, so 60 degrees become about 80;
    // wider screens keep the designed value.
    return a < b ? designedFieldOfView * (b / a) : designedFieldOfView;
}

void CameraScale::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) designedFieldOfView_ = camera->fieldOfView;
    Adapt();
}

void CameraScale::LateUpdate() {
    Adapt();
}

void CameraScale::Adapt() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    glm::ivec2 size = camera->targetSize();
    if (size == adaptedTo_) return;
    adaptedTo_ = size;
    camera->fieldOfView =
        AdaptedFieldOfView(designedFieldOfView_, static_cast<float>(size.x), static_cast<float>(size.y));
}

void CameraScale::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "baseWidth", baseWidth);
    ctx.ReadFloat(f, "baseHeight", baseHeight);
}
