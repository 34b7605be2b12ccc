#pragma once
#include <memory>

#include "Texture.h"

namespace engine {

// A colour target (with a depth buffer) that a camera renders into instead of the screen. Its colour
// is a Texture that materials can show; ReadPixels() copies it back to the CPU.
class RenderTexture {
public:
    RenderTexture(int width, int height, bool depthBuffer = true);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasDepthBuffer() const { return depthBuffer_; }
    // The colour target, for "_MainTex" and the like; its CPU pixels are not kept up to date.
    const std::shared_ptr<Texture>& texture() const { return color_; }

    // The pixels last rendered (row 0 on top), or nullptr (and an error log) when there are none: the
    // null renderer, or nothing rendered into it yet.
    std::shared_ptr<Texture> ReadPixels() const;

    // Renderer-owned GPU state (see GpuResources).
    struct GpuState {
        unsigned framebuffer = 0, depthBuffer = 0;
        uint64_t context = 0;
        bool drawn = false;
    };
    GpuState gpu;

private:
    int width_, height_;
    bool depthBuffer_;
    std::shared_ptr<Texture> color_;
};

}  // namespace engine
