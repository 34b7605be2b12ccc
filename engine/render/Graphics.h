#pragma once
#include <memory>

namespace engine {

class ImageShader;
class Material;
class RenderTexture;

// Full-screen drawing for image effects, and pooled temporary render textures.
class Graphics {
public:
    // Draws `source` over the whole of `destination` through pass `pass` of `shader`, the shader's
    // uniforms fed from `properties` by name; a plain copy when `shader` is null. A null destination
    // is, inside ImageEffect::OnRenderImage, the camera's own output (its target texture or the
    // screen, at its viewport), elsewhere the whole screen. A shader pass that does not compile is
    // logged once and copies instead. The null renderer draws nothing.
    static void Blit(const RenderTexture& source, RenderTexture* destination,
                     const ImageShader* shader = nullptr, const Material* properties = nullptr, int pass = 0);

    // A bilinear render texture from the pool (with a depth buffer when asked, for a camera to draw
    // into); give it back with ReleaseTemporary. Its content is undefined until drawn. Textures
    // unused for a while are dropped.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, bool depthBuffer = false);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures handed out and not yet released.
    static int temporariesInUse();
};

}  // namespace engine
