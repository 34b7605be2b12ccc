#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Camera;
class ImageShader;
class Material;
class RenderQueue;
class RenderTexture;
class Texture;
struct UIDrawCall;

// The light of a frame, as the shaders see it.
struct FrameLighting {
    glm::vec3 direction{0, -1, 0};  // the way the light travels
    glm::vec3 color{0.0f};          // colour × intensity; black without a light
    glm::vec3 ambient{0.0f};
};

// What draws a frame: OpenGL, or nothing at all (the null backend). The render system decides what is
// drawn, in which order; a device only executes it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool drawsPixels() const = 0;
    virtual std::string name() const = 0;

    // Starts a frame; a window may have been resized, so the device reports the screen size.
    virtual void BeginFrame(int& screenWidth, int& screenHeight) = 0;
    // Clears the whole screen to black (when no camera clears all of it).
    virtual void ClearScreen() = 0;
    // Targets the camera's texture or the screen, sets its viewport and clears as it asks.
    virtual void BeginCamera(const Camera& camera) = 0;
    virtual void DrawQueue(const RenderQueue& queue, const glm::mat4& viewProjection,
                           const FrameLighting& lighting) = 0;
    // Draws `source` over `pixelRect` of `destination` (nullptr: the screen) through pass `pass` of
    // `shader`, its uniforms fed from `properties`; a plain copy when `shader` is null. The null
    // backend does nothing.
    virtual void Blit(const RenderTexture& /*source*/, RenderTexture* /*destination*/,
                      const glm::vec4& /*pixelRect*/, const ImageShader* /*shader*/,
                      const Material* /*properties*/, int /*pass*/) {}
    // Interface draw calls over the whole screen, in order.
    virtual void DrawInterface(const std::vector<UIDrawCall>& calls, int screenWidth, int screenHeight) = 0;
    virtual void EndFrame() = 0;
    // Waits until everything asked of the GPU is done.
    virtual void Finish() {}

    // Pixels of the last frame or of a render texture, row 0 on top; nullptr when there are none.
    virtual std::shared_ptr<Texture> ReadScreen() = 0;
    virtual std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture& target) = 0;
    virtual SDL_Window* window() const { return nullptr; }
};

}  // namespace engine
