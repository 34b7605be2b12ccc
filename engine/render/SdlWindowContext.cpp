/*
 * Opens an SDL window with a GL context for the renderer to draw into and present. Create builds
 * up in stages: video subsystem, attributes, window, context, then swap interval. Each stage is
 * recorded in the object, so an early return destroys just what was made. Drawing needs the
 * context current, which Create arranges on the calling thread.
 */
#include "SdlWindowContext.h"

#include <SDL.h>

#include "DriverLibraries.h"

namespace engine {

std::unique_ptr<SdlWindowContext> SdlWindowContext::Create(int width, int height, const std::string& title,
                                                           std::string& error) {
    std::unique_ptr<SdlWindowContext> c(new SdlWindowContext());
    // Taken before SDL starts video, so that libraries loaded from here on can be told from
    // earlier ones.
    const std::set<std::string> librariesBefore = LoadedLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    c->videoStarted_ = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn into our own framebuffer
    c->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);  // no high-DPI: pointer and pixels agree
    if (!c->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->window_);
    if (!c->context_) {
        error = std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(c->window_, c->context_);
    SDL_GL_SetSwapInterval(1);  // pace the window with the display
    KeepLoadedUntilExit(librariesBefore);  // the video's quit unloads the X libraries and the GL driver
    return c;
}

SdlWindowContext::~SdlWindowContext() {
    // Reverse order of creation: the context goes before its window, and video stops last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindowContext::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
