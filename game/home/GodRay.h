#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Camera;
class FieldContext;
class ImageShader;
class Material;
class RenderTexture;
class Transform;
}  // namespace engine

// Light shafts, a screen effect on a camera. The mask camera's MaskRenderTex gives the bright shapes;
// `godRayShader` keeps what is brighter than `colorThreshold` near the light (pass 0), smears it
// radially from the light (pass 1, `blurIteration` times there and back) and adds it over the image in
// `lightColor` × `lightFactor` (pass 2). The light's viewport position is taken from
// `lightTransform`'s Euler angles × `lightDir` × 0.01 as a point seen by `targetCamera`. Without the
// shader, the cameras or the light the image goes on unchanged.
class GodRay : public engine::ImageEffect {
public:
    engine::Handle<engine::Camera> maskCamera;
    std::shared_ptr<engine::ImageShader> godRayShader;
    float colorThreshold = 0.5f;
    glm::vec4 lightColor{1.0f};
    float lightFactor = 0.5f;
    float samplerScale = 1.0f;
    int blurIteration = 2;
    int downSample = 1;
    engine::Handle<engine::Transform> lightTransform;
    float lightRadius = 2.0f;
    float lightPowFactor = 3.0f;
    engine::Handle<engine::Camera> targetCamera;
    glm::vec3 lightDir{1.0f};
    // The smeared light of the frame being drawn; released at the end of each frame's pass.
    std::shared_ptr<engine::RenderTexture> buffer0;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    // The material the passes read their properties from (made on first use).
    engine::Material& material();
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    std::shared_ptr<engine::Material> material_;
};
