/*
 * Builds an OpenGL 3.3 core context that needs no window, and moves it between threads. Create
 * picks a display (surfaceless first, then the default one), a configuration, a context and, only
 * where needed, a 1x1 pbuffer, and leaves the context current on the calling thread. The display,
 * context and surface go into the object as they are settled, so an early return lets the
 * destructor release what was made so far. To change threads, release the context on the first,
 * then make it current on the second.
 */
#include "EglContext.h"

#include "DriverLibraries.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace engine {
namespace {
std::string EglError(const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " (EGL error 0x%x)", static_cast<unsigned>(eglGetError()));
    return std::string(what) + buf;
}

// Matches a whole name in the space-separated list: a hit must start the list or follow a space,
// and end at a space or the list's end. Looking for "EGL_foo" in "EGL_foo_bar EGL_foo" passes over
// the first hit and accepts the second.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)); p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}
}  // namespace

std::unique_ptr<EglContext> EglContext::Create(int width, int height, std::string& error) {
    std::unique_ptr<EglContext> c(new EglContext());
    c->width_ = width;
    c->height_ = height;
    const std::set<std::string> librariesBefore = LoadedLibraries();

    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    // Asked without a display, EGL lists its client extensions, or gives null where it does not
    // support the question; HasExtension takes null as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        surfaceless = display != EGL_NO_DISPLAY;
    }
    EGLint major = 0, minor = 0;
    // A surfaceless display that does not initialise is dropped, so the block below tries the
    // default display, and later a pbuffer.
    if (display != EGL_NO_DISPLAY && !eglInitialize(display, &major, &minor)) {
        display = EGL_NO_DISPLAY;
        surfaceless = false;
    }
    if (display == EGL_NO_DISPLAY) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            error = EglError("no EGL display could be initialised");
            return nullptr;
        }
    }
    c->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = EglError("EGL has no desktop OpenGL");
        return nullptr;
    }
    // A surface type of 0 demands no kind of surface, so a configuration without pbuffer support
    // still matches on a surfaceless display.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        error = EglError("no EGL configuration for OpenGL with RGBA8");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("no OpenGL 3.3 core context through EGL");
        return nullptr;
    }
    c->context_ = context;
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        // One pixel is enough: the surface only lets the context be made current.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) {
            error = EglError("no EGL pbuffer surface");
            return nullptr;
        }
        c->surface_ = surface;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error = EglError("cannot make the EGL context current");
        return nullptr;
    }
    // The context is current by now, so comparing with the list taken at the start finds the
    // libraries that came in with the driver.
    KeepLoadedUntilExit(librariesBefore);
    return c;
}

EglContext::~EglContext() {
    if (!display_) return;
    // A context still current on a thread is not destroyed until it is released, so it is let go
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised for the process: a later offscreen renderer reuses it. The driver
    // stays loaded in any case (see KeepLoadedUntilExit).
}

void EglContext::ReleaseFromThisThread() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool EglContext::MakeCurrentOnThisThread() {
    return eglMakeCurrent(display_, surface_ ? surface_ : EGL_NO_SURFACE, surface_ ? surface_ : EGL_NO_SURFACE,
                          context_) == EGL_TRUE;
}

void EglContext::DrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

}  // namespace engine
