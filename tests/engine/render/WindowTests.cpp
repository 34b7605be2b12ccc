/*
 * Opens real SDL windows through RenderSystem and checks that a drawn frame can be read back, and
 * that the libraries a window loads stay mapped after shutdown. Without an X display both tests
 * skip. Init is paired with Shutdown and a FrameLoop reset, so that the next test does not inherit
 * this one's window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DriverLibraries.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
TEST(WindowRenderTest, OpensAResizableWindowAndDrawsIntoIt) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, the same as an unset one.
    if (!display || !*display)
        GTEST_SKIP() << "no X display (run under xvfb-run to include the window backend)";
    FrameLoop::Reset();
    ASSERT_TRUE(RenderSystem::Init(RenderBackend::Window, 400, 300, "Purrhaven test"));
    SDL_Window* window = RenderSystem::window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->backgroundColor = {1, 0, 0, 1};
    FrameLoop::Step(1 / 60.0f);
    auto frame = RenderSystem::ReadScreenPixels();
    ASSERT_TRUE(frame);
    // Measured against screenWidth(), not 400, so the check holds if the window was given another
    // size.
    EXPECT_EQ(frame->width(), RenderSystem::screenWidth());
    // Nothing but the camera was added to the scene, so full red here is its background colour.
    EXPECT_EQ(frame->GetPixel(10, 10).r, 255);
    RenderSystem::Shutdown();
    EXPECT_EQ(RenderSystem::window(), nullptr);
    FrameLoop::Reset();
}

// Closing the window quits SDL's video, which unloads the GL driver and the X libraries unless they
// are kept: the leak check at exit then finds the driver's allocations in unmapped code.
TEST(WindowRenderTest, TheLibrariesTheWindowLoadedStayLoadedAfterItCloses) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X display (run under xvfb-run to include the window backend)";
    const std::set<std::string> before = LoadedLibraries();
    ASSERT_TRUE(RenderSystem::Init(RenderBackend::Window, 64, 64, "Purrhaven test"));
    std::set<std::string> loaded;
    for (const std::string& path : LoadedLibraries())
        if (!before.count(path)) loaded.insert(path);
    RenderSystem::Shutdown();
    // With nothing newly loaded the loop below would check no path and pass, so that case fails
    // here.
    ASSERT_FALSE(loaded.empty()) << "the window loaded no GL driver of its own";
    const std::set<std::string> after = LoadedLibraries();
    for (const std::string& path : loaded) EXPECT_TRUE(after.count(path)) << path << " was unloaded";
    FrameLoop::Reset();
}
}  // namespace
