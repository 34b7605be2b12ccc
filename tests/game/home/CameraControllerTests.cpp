/*
 * Drives the camera with injected touches and stepped frames, and checks where it ends up on its
 * path. The fixture builds a path of length 20 on which passTime 0 is x = 10 and passTime 1 is x =
 * -10, so positions can be worked out by hand. Drags change passTime and leave a remaining speed
 * in totalDeltaX, which then dies away frame by frame, while MoveToTarget glides to a point and
 * disables the controller until it arrives. The remaining tests cover CameraScale, which adapts
 * the field of view to the aspect ratio of the screen or target texture.
 */
#include <glm/gtc/epsilon.hpp>

#include "HomeTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/home/CameraController.h"
#include "game/home/CameraScale.h"
#include "game/home/CameraSplineManager.h"

using namespace engine;

namespace {

// A straight camera path along x from 10 down to -10 (length 20), looking into the house, as in Home.
class CameraTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        GameObject* path = GameObject::Create("CameraPath");
        spline = path->AddComponent<CameraSplineManager>();
        spline->SetPoints({{10, 2.5f, 6}, {0, 2.5f, 6}, {-10, 2.5f, 6}});
        spline->frameRotation = {-15, 90, 0};
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        controller = cam->AddComponent<CameraController>();
        // Touches at y = 720 in these tests count as interface presses, and those at y = 300 as
        // touches on the house.
        Input::SetInterfaceHitTest([](glm::vec2 p) { return p.y >= 700; });  // a button strip at the top
        // The path length is read only after a frame has run with the path and the camera in
        // place.
        Step();
        ASSERT_NEAR(controller->totalLen, 20.0f, 0.05f);
    }
    // Presses at x, moves by `dx` per frame for `frames` frames, releases.
    void Drag(float x, float y, float dx, int frames) {
        // Press, moves and release each get a frame of their own, so the controller sees them one
        // after another. The release repeats the last move's position and so adds no movement.
        Input::InjectPress({x, y});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMove({x + dx * i, y});
            Step();
        }
        Input::InjectRelease({x + dx * frames, y});
        Step();
    }
    CameraSplineManager* spline = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraTest, TheCameraSitsOnThePathAndLooksIntoTheHouse) {
    // Halfway along a path from x = 10 to x = -10 is x = 0.
    controller->SetPassTime(0.5f);
    Step();
    Transform& t = controller->transform();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.position(), glm::vec3(0, 2.5f, 6), 1e-3f)));
    glm::vec3 f = t.forward();
    EXPECT_LT(f.z, -0.9f) << "towards the back wall";
    EXPECT_LT(f.y, -0.2f) << "a little down, onto the floor";
    EXPECT_NEAR(f.x, 0.0f, 1e-3f);
}

TEST_F(CameraTest, TheHouseFollowsTheFingerAndAButtonPressDoesNotPan) {
    Camera* camera = controller->GetComponent<Camera>();
    const glm::vec3 bowl(0, 0, -2);
    float before = controller->passTime();
    float bowlBefore = camera->WorldToScreenPoint(bowl).x;
    Drag(600, 300, 10, 10);  // 100 px to the right
    // Dragging right lowers passTime. At 0.01 units per pixel, 100 px is 1 unit, or 1/20 = 0.05 of
    // the path, so the change must be below about -0.05.
    float panned = controller->passTime() - before;
    // The finger's movement, then the glide of the last frame's 10 px begins.
    EXPECT_LT(panned, -100 * 0.01f / 20.0f + 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint(bowl).x, bowlBefore) << "what is on the floor moves right too";

    // Clears the glide left by the first drag; otherwise passTime would keep drifting and the
    // comparison with 0.5 would fail without any new panning.
    controller->SetPassTime(0.5f);
    controller->totalDeltaX = 0;
    Drag(600, 720, 10, 10);  // starts on the button strip
    EXPECT_FLOAT_EQ(controller->passTime(), 0.5f);
    EXPECT_FALSE(controller->canMove);
    EXPECT_FALSE(controller->isClickUi) << "cleared on release";
}

TEST_F(CameraTest, AFlickGlidesOnAndStopsAtAHundredthOfAPixel) {
    Drag(400, 300, 6, 3);
    // After the release the speed is twice the 6 px step, 12, less one frame's damping.
    EXPECT_FLOAT_EQ(controller->totalDeltaX, 2 * 6 * (1 - controller->clampSpeed * kFrame));
    float previous = controller->passTime();
    int gliding = 0;
    // The cap of 2000 frames keeps the test from hanging if the glide never slows down. The glide
    // must also not reach the start of the path, as passTime has to fall strictly in each frame.
    for (int i = 0; i < 2000 && controller->totalDeltaX > CameraController::kGlideStopSpeed; ++i) {
        Step();
        EXPECT_LT(controller->passTime(), previous);
        previous = controller->passTime();
        ++gliding;
    }
    EXPECT_GT(gliding, 60) << "seconds of glide after a quick flick";
    EXPECT_LE(controller->totalDeltaX, CameraController::kGlideStopSpeed);
    // Together with the check above, this pins the stop to the first frame at or below the limit:
    // the speed can be at most one frame's damping under it.
    EXPECT_GT(controller->totalDeltaX,
              CameraController::kGlideStopSpeed * (1 - controller->clampSpeed * kFrame) - 1e-6f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(controller->passTime(), previous) << "stopped for good";
}

TEST_F(CameraTest, PassTimeNeverLeavesZeroToOne) {
    // 30 moves of 400 px make 12000 px, which at 0.01 units per pixel is 120 units or six path
    // lengths. Either direction therefore runs into its end: right to 0, then left across the
    // whole path to 1.
    for (float dx : {400.0f, -400.0f}) {
        Input::InjectPress({600, 300});
        Step();
        for (int i = 1; i <= 30; ++i) {
            Input::InjectMove({600 + dx * i, 300});
            Step();
            EXPECT_GE(controller->passTime(), 0.0f);
            EXPECT_LE(controller->passTime(), 1.0f);
        }
        Input::InjectRelease({600 + dx * 30, 300});
        Run(3.0f);
        EXPECT_EQ(controller->passTime(), dx > 0 ? 0.0f : 1.0f);
    }
    controller->MoveCameraWithDrag(-1e6f);
    EXPECT_EQ(controller->passTime(), 1.0f);
    controller->SetPassTime(-3);
    EXPECT_EQ(controller->passTime(), 0.0f);
}

TEST_F(CameraTest, ATargetBeyondThePathGlidesToItsEnd) {
    EXPECT_EQ(spline->GetPointByPos({-30, 0, 0}), 1.0f);
    EXPECT_EQ(spline->GetPointByPos({30, 0, 0}), 0.0f);
    // From x = 10 to x = -5 is 15 of 20 units, hence 0.75.
    EXPECT_NEAR(spline->GetPointByPos({-5, 0, 0}), 0.75f, 0.002f);

    bool arrived = false;
    controller->MoveToTarget({-30, 0, -2}, [&] { arrived = true; });
    EXPECT_FALSE(controller->enabled()) << "no panning or placing during the glide";
    // The two runs bracket the arrival: not yet after 0.25 seconds, but done by 0.55.
    Run(0.25f);
    EXPECT_FALSE(arrived);
    Run(0.3f);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(controller->passTime(), 1.0f);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(controller->transform().position(), glm::vec3(-10, 2.5f, 6), 1e-3f)));
}

// A second glide while one runs: the first stops, never reports, and the camera ends at the second.
TEST_F(CameraTest, ASecondGlideSupersedesTheFirst) {
    int first = 0, second = 0;
    controller->MoveToTarget({-30, 0, -2}, [&] { ++first; });
    Run(0.25f);
    controller->MoveToTarget({30, 0, -2}, [&] { ++second; });
    // By now 0.6 seconds have passed since the first glide began, but only 0.35 since the second.
    // A controller enabled here would mean the first glide's end had cut the second short.
    Run(0.35f);  // the first glide would have ended by now
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(controller->enabled()) << "the second glide still runs";
    Run(0.3f);
    EXPECT_EQ(second, 1);
    // A further second gives a leftover first glide time to report late or pull the camera away.
    Run(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(controller->passTime(), 0.0f);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(controller->transform().position(), spline->GetPosByPoint(0.0f), 1e-3f)));
}

TEST(CameraScaleTest, NarrowScreensWidenTheFieldOfView) {
    CameraScale scale;
    // The designed shape is 1334 x 750, about 1.779. A 4:3 screen is narrower by a factor of
    // 1.334, so 40 degrees become about 53.4.
    EXPECT_FLOAT_EQ(scale.AdaptedFieldOfView(40, 1024, 768), 40 * (1334.0f / 750.0f) / (4.0f / 3.0f));
    EXPECT_FLOAT_EQ(scale.AdaptedFieldOfView(40, 1334, 750), 40);
    EXPECT_FLOAT_EQ(scale.AdaptedFieldOfView(40, 2400, 1000), 40) << "wider screens keep the designed view";
}

TEST_F(CameraTest, TheFieldOfViewFollowsTheScreenWhenItIsResized) {
    GameObject* cam = GameObject::Create("Scaled Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40;
    // The texture's size stands for the screen here, so replacing the texture acts as a resize.
    camera->targetTexture = std::make_shared<RenderTexture>(1024, 768);
    cam->AddComponent<CameraScale>();
    Step();
    const float narrow = 40 * (1334.0f / 750.0f) / (4.0f / 3.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, narrow);
    // Widened later: back to the designed view, not the narrow screen's wider one.
    camera->targetTexture = std::make_shared<RenderTexture>(2000, 750);
    Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    // Narrowing again must give the same 53.4 as before. Scaling the current value instead of the
    // designed 40 would let the angle grow with repeated resizes.
    camera->targetTexture = std::make_shared<RenderTexture>(1024, 768);
    Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView, narrow);
}

}  // namespace
