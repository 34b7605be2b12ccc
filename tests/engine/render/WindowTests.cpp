#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
TEST(WindowRenderTest, OpensAResizableWindowAndDrawsIntoIt) {
    const char* display = std::getenv("DISPLAY");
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
    EXPECT_EQ(frame->width(), RenderSystem::screenWidth());
    EXPECT_EQ(frame->GetPixel(10, 10).r, 255);
    RenderSystem::Shutdown();
    EXPECT_EQ(RenderSystem::window(), nullptr);
    FrameLoop::Reset();
}
}  // namespace
