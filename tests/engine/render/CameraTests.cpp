/*
 * Tests how a camera maps between world, screen and viewport coordinates, how the main camera is
 * chosen, and when a renderer switches to a coarser mesh. No renderer is started, so pixel results
 * rest on the default screen size unless a target texture replaces it. The conversions are checked
 * by going forth and back and by comparing with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {
// The loop is reset on both sides of a test because Camera::main() searches the live scene, where
// a camera left over from elsewhere would change the answer.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }

    static Camera* MakeCamera(const std::string& name, const glm::vec3& position, const glm::vec3& euler) {
        GameObject* g = GameObject::Create(name);
        g->transform().localPosition = position;
        g->transform().SetLocalEulerAngles(euler);
        return g->AddComponent<Camera>();
    }
};

// Subtracts from d its part along the ray, which leaves the perpendicular part. The direction must
// have unit length. For a ray from the origin along +z and p = (3, 4, 10), the dot product is 10,
// the rest is (3, 4, 0) and the distance 5. Points behind the origin count as well, so callers
// test the side separately.
float DistanceToRay(const Ray& ray, const glm::vec3& p) {
    glm::vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

struct CameraCase {
    const char* name;
    glm::vec3 position, euler;
    bool orthographic;
    glm::vec4 rect;
};

TEST_F(CameraTest, ConversionsRoundTripAndRaysHitThePoint) {
    const CameraCase cases[] = {
        {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
        {"perspective turned and moved", {3, 4, -10}, {20, -35, 5}, false, {0, 0, 1, 1}},
        {"perspective in the right half", {0, 2, -5}, {10, 0, 0}, false, {0.5f, 0, 0.5f, 1}},
        {"orthographic", {1, 8, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
    };
    // Despite the name, these are positions in the camera's own frame. Their z is positive, so
    // they lie in front of the camera however a case turns it.
    const glm::vec3 worldPoints[] = {{0.5f, 0.3f, 6.0f}, {-1.2f, 2.0f, 3.0f}, {2.0f, -1.0f, 12.0f}};
    for (const auto& c : cases) {
        FrameLoop::Reset();
        Camera* cam = MakeCamera("cam", c.position, c.euler);
        cam->orthographic = c.orthographic;
        cam->rect = c.rect;
        for (glm::vec3 local : worldPoints) {
            // a point in front of the camera, placed in the camera's own frame
            glm::vec3 world = cam->transform().TransformPoint(local);
            glm::vec3 screen = cam->WorldToScreenPoint(world);
            // The screen point's z is the depth in world units, not a 0 to 1 buffer value.
            // ScreenToWorldPoint needs it to find the way back.
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name;
            glm::vec3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - world), 1e-3f) << c.name;
            Ray ray = cam->ScreenPointToRay(screen);
            EXPECT_LT(DistanceToRay(ray, world), 1e-3f) << c.name;
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0.0f)
                << c.name << ": the point lies ahead";
            glm::vec3 viewport = cam->WorldToViewportPoint(world);
            EXPECT_LT(glm::length(cam->ViewportToWorldPoint(viewport) - world), 1e-3f) << c.name;
        }
    }
}

TEST_F(CameraTest, ScreenPointsArePixelsFromTheBottomLeft) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    // the screen is 1334 x 750 before the renderer starts
    glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 5});
    // Half of 1334 x 750 is (667, 375).
    EXPECT_NEAR(centre.x, 667.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 375.0f, 1e-2f);
    glm::vec3 upRight = cam->WorldToScreenPoint({1, 1, 5});
    EXPECT_GT(upRight.x, centre.x);
    EXPECT_GT(upRight.y, centre.y);
    // something behind the camera has a negative depth (the game tests "in front" by it)
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
    // a camera's viewport rectangle and a target texture change the pixel frame
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The rectangle covers the right half, x from 667 to 1334, and its middle is at 1000.5.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 1334 * 0.75f, 1e-2f);
    cam->rect = {0, 0, 1, 1};
    cam->targetTexture = std::make_shared<RenderTexture>(200, 100);
    // With a 200 x 100 target the pixel frame is the texture's own: the middle is at x = 100 and
    // the aspect is 200 / 100 = 2.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

// The tagged camera is created second, so it can win by its tag but not by its order. Each call
// reflects the present state: disabling the component or deactivating its object takes the camera
// out, and undoing that brings it back.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, {});
    Camera* tagged = MakeCamera("tagged", {}, {});
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    // The one camera left is on an inactive object, so there is no main camera at all.
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
}

}  // namespace

namespace {
TEST_F(CameraTest, SmallRoundMeshesDrawTheirCoarseVersion) {
    Camera* cam = MakeCamera("cam", {0, 0, -10}, {0, 0, 0});
    // 750 pixels high, 60 degrees: at 10 units the view is 11.5 units high
    EXPECT_NEAR(cam->PixelsAcross(1.0f, 10.0f), 750.0f / (20.0f * std::tan(glm::radians(30.0f))), 1e-2f);
    GameObject* ball = GameObject::Create("ball");
    auto* r = MeshRenderer::AddTo(ball, Mesh::Sphere(), glm::vec4(1));
    // Fatal on failure, because the next line dereferences the coarse mesh.
    ASSERT_TRUE(r->mesh()->coarse);
    EXPECT_LT(r->mesh()->coarse->indices.size(), r->mesh()->indices.size() / 2);
    // its bounds' diagonal spans about 112 pixels at 10 units, 56 at 20 (the switch is at 80)
    EXPECT_EQ(r->MeshFor(*cam), r->mesh());
    ball->transform().localPosition = {0, 0, 10};
    EXPECT_EQ(r->MeshFor(*cam), r->mesh()->coarse.get());
    cam->fieldOfView = 20.0f;  // zooming in brings the detail back
    // At 20 degrees and 20 units, 750 / (40 * tan 10°) gives about 106 pixels per unit. The
    // diagonal of about 1.73 units then spans some 184 pixels, well above the switch at 80.
    EXPECT_EQ(r->MeshFor(*cam), r->mesh());
}
}  // namespace
