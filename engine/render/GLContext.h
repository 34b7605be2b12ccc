#pragma once
#include <string>

struct SDL_Window;

namespace engine {

// An OpenGL 3.3 core context made current on this thread: in a window, or offscreen.
class GLContext {
public:
    virtual ~GLContext() = default;
    // Hands the context from the thread that made it to another: released there, made current here.
    // Only an offscreen context moves (a window's stays on the thread of its window).
    virtual void ReleaseFromThisThread() {}
    virtual bool MakeCurrentOnThisThread() { return true; }
    // The size of the default framebuffer in pixels (the window's drawable size); offscreen contexts
    // have none and report the size asked for.
    virtual void DrawableSize(int& width, int& height) const = 0;
    // Whether frames are shown: the renderer copies its frame to the default framebuffer, then Present().
    virtual bool presents() const = 0;
    virtual void Present() = 0;
    virtual SDL_Window* window() const { return nullptr; }
};

}  // namespace engine
