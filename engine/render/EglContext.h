#pragma once
#include <memory>
#include <string>

#include "GLContext.h"

namespace engine {

// An offscreen context through EGL, with no display: Mesa's surfaceless platform, else a pbuffer on
// the default display. Frames go to framebuffer objects only.
class EglContext : public GLContext {
public:
    // nullptr and `error` when EGL or a 3.3 core context is unavailable.
    static std::unique_ptr<EglContext> Create(int width, int height, std::string& error);
    ~EglContext() override;

    void ReleaseFromThisThread() override;
    bool MakeCurrentOnThisThread() override;
    void DrawableSize(int& width, int& height) const override;
    bool presents() const override { return false; }
    void Present() override {}

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
