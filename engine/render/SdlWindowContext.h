#pragma once
#include <memory>
#include <string>

#include "GLContext.h"

namespace engine {

// A resizable SDL2 window with an OpenGL 3.3 core context. It starts SDL's video subsystem and stops
// it again; it never reads events (the input module pumps them).
class SdlWindowContext : public GLContext {
public:
    // nullptr and `error` when there is no display or no 3.3 core context.
    static std::unique_ptr<SdlWindowContext> Create(int width, int height, const std::string& title,
                                                    std::string& error);
    ~SdlWindowContext() override;

    void DrawableSize(int& width, int& height) const override;
    bool presents() const override { return true; }
    void Present() override;
    SDL_Window* window() const override { return window_; }

private:
    SdlWindowContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine
