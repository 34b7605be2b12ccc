/*
 * Runs frames on the backend that draws nothing and checks what still works there: culling,
 * visibility flags, frame statistics and the clearing of interface calls. The fixture starts the
 * renderer at 640 x 360 for each test and gathers error lines through a log sink, so that a test
 * can check the reason given when pixels are asked for and there are none.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIBatch.h"

using namespace engine;

namespace {
// The sink is put in place after Init and captures this, so TearDown puts the previous one back
// before the fixture goes; errors logged by Init itself are not collected.
class NullBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        ASSERT_TRUE(RenderSystem::Init(RenderBackend::Null, 640, 360));
        previousSink_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        RenderSystem::Shutdown();
        FrameLoop::Reset();
    }
    std::vector<std::string> errors_;
    Log::Sink previousSink_;
};

// The camera at z = -10 looks along +z at boxes by the origin, while the box at -30 is 20 units
// behind it. Objects that are inactive or on a masked layer count neither as seen nor as culled,
// which is why four boxes give 1 and 1.
TEST_F(NullBackendTest, AFrameOnlyCullsTheSceneWithoutGL) {
    GameObject* cam = GameObject::Create("cam");
    cam->transform().localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->cullingMask = ~(1u << 8);  // not the "Cat" layer
    MeshRenderer::AddTo(GameObject::Create("seen"), Mesh::Box(), glm::vec4(1));
    GameObject* inactive = GameObject::Create("inactive");
    MeshRenderer::AddTo(inactive, Mesh::Box(), glm::vec4(1));
    inactive->SetActive(false);
    GameObject* otherLayer = GameObject::Create("cat");
    otherLayer->layer = 8;
    MeshRenderer::AddTo(otherLayer, Mesh::Box(), glm::vec4(1));
    GameObject* behind = GameObject::Create("behind");
    behind->transform().localPosition = {0, 0, -30};
    auto* behindRenderer = MeshRenderer::AddTo(behind, Mesh::Box(), glm::vec4(1));
    UIBatch::Submit(UIDrawCall{});

    FrameLoop::Step(1 / 60.0f);

    const RenderStats& stats = RenderSystem::lastFrameStats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.drawItems, 0) << "nothing is drawn, no draw list is made";
    EXPECT_EQ(stats.seen, 1) << "only the visible box";
    EXPECT_EQ(stats.culled, 1) << "the box behind the camera";
    EXPECT_EQ(stats.uiDrawCalls, 1);
    EXPECT_TRUE(UIBatch::Pending().empty()) << "the interface's calls are consumed every frame";
    EXPECT_FALSE(behindRenderer->isVisible());
    EXPECT_TRUE(GameObject::Find("seen")->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_EQ(RenderSystem::screenWidth(), 640);
    EXPECT_EQ(RenderSystem::window(), nullptr);
}

// A renderer draws whatever filter its object has now: none after the filter goes, the new one's mesh
// once another is added.
TEST_F(NullBackendTest, ARendererFollowsItsFilterGoingAndComing) {
    GameObject* box = GameObject::Create("box");
    auto* renderer = MeshRenderer::AddTo(box, Mesh::Box(), glm::vec4(1));
    ASSERT_NE(renderer->mesh(), nullptr);
    // Destroyed at once: the next check runs without a frame in between.
    Object::DestroyImmediate(box->GetComponent<MeshFilter>());
    EXPECT_EQ(renderer->mesh(), nullptr);
    auto sphere = Mesh::Sphere();
    box->AddComponent<MeshFilter>()->mesh = sphere;
    EXPECT_EQ(renderer->mesh(), sphere.get());
}

TEST_F(NullBackendTest, PixelsCannotBeReadAndSayWhy) {
    GameObject::Create("cam")->AddComponent<Camera>();
    FrameLoop::Step(1 / 60.0f);
    EXPECT_FALSE(RenderSystem::SaveScreenshot(::testing::TempDir() + "/null.png"));
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find("null renderer draws none"), std::string::npos) << errors_.front();
    // Cleared so that front() below is the render texture's error and not the screenshot's.
    errors_.clear();
    RenderTexture target(16, 16);
    EXPECT_EQ(target.ReadPixels(), nullptr);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find("render texture"), std::string::npos);
}

TEST_F(NullBackendTest, ChoosingABackendFollowsTheRun) {
    EXPECT_EQ(RenderSystem::ChooseBackend(true, false), RenderBackend::Null);
    EXPECT_EQ(RenderSystem::ChooseBackend(true, true), RenderBackend::Offscreen);
    // TearDown shuts down a second time after this, so Shutdown has to accept a renderer that is
    // not running.
    RenderSystem::Shutdown();
    EXPECT_FALSE(RenderSystem::isInitialised());
    EXPECT_EQ(RenderSystem::screenWidth(), 1334) << "the reference screen before the renderer starts";
    EXPECT_EQ(RenderSystem::screenHeight(), 750);
}

}  // namespace
