#pragma once
#include "RenderDevice.h"

namespace engine {

// The headless backend: frames are planned (culling, sorting, interface calls consumed) but nothing
// is drawn and no GL exists.
class NullDevice : public RenderDevice {
public:
    NullDevice(int width, int height) : width_(width), height_(height) {}
    bool drawsPixels() const override { return false; }
    std::string name() const override { return "null"; }
    void BeginFrame(int& screenWidth, int& screenHeight) override {
        screenWidth = width_;
        screenHeight = height_;
    }
    void ClearScreen() override {}
    void BeginCamera(const Camera&) override {}
    void DrawQueue(const RenderQueue&, const glm::mat4&, const FrameLighting&) override {}
    void DrawInterface(const std::vector<UIDrawCall>&, int, int) override {}
    void EndFrame() override {}
    std::shared_ptr<Texture> ReadScreen() override { return nullptr; }
    std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture&) override { return nullptr; }

private:
    int width_, height_;
};

}  // namespace engine
