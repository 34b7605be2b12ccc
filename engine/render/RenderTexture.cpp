/*
 * Gives a camera's target its colour texture on construction and hands the GPU objects recorded in
 * `gpu` to GpuResources on destruction.
 */
#include "RenderTexture.h"

#include <algorithm>

#include "GpuResources.h"
#include "RenderSystem.h"

namespace engine {

// Sizes below 1 become 1, so 0 × 600 makes a 1 × 600 target.
RenderTexture::RenderTexture(int width, int height, bool depthBuffer)
    : width_(std::max(1, width)), height_(std::max(1, height)), depthBuffer_(depthBuffer) {
    color_ = Texture::RenderTarget(width_, height_);
    color_->name = "RenderTexture";
}

RenderTexture::~RenderTexture() {
    GpuResources::Release(GpuResources::Kind::Framebuffer, gpu.framebuffer, gpu.context);
    GpuResources::Release(GpuResources::Kind::Renderbuffer, gpu.depthBuffer, gpu.context);
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    return RenderSystem::ReadRenderTexture(*this);
}

}  // namespace engine
