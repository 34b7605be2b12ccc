#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/ImageEffect.h"

namespace engine {
class FieldContext;
class ImageShader;
class Material;
class RenderTexture;
}  // namespace engine

// On the light-shaft mask camera: each frame its camera's image goes through `maskShader` into
// `bufferMask`, a bilinear texture of 1/`downSample` of its size, which GodRay reads later in the
// frame. The mask camera must draw before the camera with the GodRay (a lower depth) and should see
// only the bright shapes the light comes through. Its own image goes on unchanged.
class MaskRenderTex : public engine::ImageEffect {
public:
    int downSample = 2;
    std::shared_ptr<engine::ImageShader> maskShader;
    // Kept from one frame to the next, so it stays valid until the light-shaft pass has read it.
    std::shared_ptr<engine::RenderTexture> bufferMask;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    std::shared_ptr<engine::Material> material_;
};
