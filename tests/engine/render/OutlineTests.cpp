/*
 * Drives an outline's fade by stepping the frame loop by hand and checks what it puts in the draw
 * queue before and after. The object under test has a child mesh, so the draw count shows that the
 * outline reaches below its own object. The fixture resets the static frame loop around the test.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderQueue.h"

using namespace engine;

namespace {
class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }
};

TEST_F(OutlineTest, FadesInAndOutOverFrameTimeAndCoversChildMeshes) {
    GameObject* item = GameObject::Create("bowl");
    MeshRenderer::AddTo(item, Mesh::Cylinder(), glm::vec4(1));
    MeshRenderer::AddTo(GameObject::Create("rim", item), Mesh::Box(), glm::vec4(1));
    auto* outline = item->AddComponent<Outline>();
    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    RenderQueue queue;
    outline->AppendDraws(*camera, queue);
    EXPECT_TRUE(queue.items.empty()) << "off at first";

    outline->color = {1, 0, 0, 1};
    outline->FadeIn(0.25f);
    EXPECT_TRUE(outline->isOn());
    FrameLoop::RunFrames(6, 0.02f);  // 0.12 s
    // 0.12 of 0.25 s is 0.48; the tolerance is just over one frame's share, 0.02 / 0.25 = 0.08, so
    // a fade that is one frame early or late passes.
    EXPECT_NEAR(outline->visibility(), 0.48f, 0.09f);
    FrameLoop::RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(outline->visibility(), 1.0f);
    outline->AppendDraws(*camera, queue);
    // One draw for the bowl, one for its rim; the call made while off added nothing.
    ASSERT_EQ(queue.items.size(), 2u);
    EXPECT_EQ(queue.items[0].pass, DrawItem::Pass::Outline);
    EXPECT_EQ(queue.items[0].outlineColor, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(queue.items[0].inflate, outline->width);

    outline->FadeOut(0.25f);
    EXPECT_FALSE(outline->isOn());
    FrameLoop::RunFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(outline->visibility(), 0.0f);
    outline->SetOn(true);
    EXPECT_FLOAT_EQ(outline->visibility(), 1.0f) << "at once";
}

}  // namespace
