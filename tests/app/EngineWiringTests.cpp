/*
 * Runs simulated taps through the connected input, interface and scene systems and checks which
 * receiver gets them. SetUp loads the showcase scene on the null render backend, then puts a
 * TapLog on the red box and a click counter on the button. Tap plays a press and a release over
 * two frames, and the tests compare the two counters.
 */
#include <gtest/gtest.h>

#include "EngineWiring.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

struct TapLog : Component {
    int downs = 0, taps = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++taps; }
};

// The showcase scene: a play button at the bottom of the screen, a red box in the middle of the floor.
class WiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        Input::Reset();
        RenderSystem::Init(RenderBackend::Null);
        RegisterRenderComponents();
        RegisterUiComponents();
        InstallSceneDocumentLoader();
        InputSystem::Install(false);
        ConnectPointerToInterfaceAndScene();
        ASSERT_TRUE(SceneManager::LoadScene("Showcase"));
        box = GameObject::Find("Red Box");
        box->AddComponent<BoxCollider>();
        log = box->AddComponent<TapLog>();
        GameObject::Find("Interface/Button")->GetComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        FrameLoop::Step(1 / 60.f);
    }
    void TearDown() override {
        FrameLoop::Reset();
        Input::Reset();
        RenderSystem::Shutdown();
    }
    // Press and release go into separate frames, so the systems under test see the pointer held
    // down in one step and let go in the next.
    void Tap(glm::vec2 at) {
        Input::InjectPress(at);
        FrameLoop::Step(1 / 60.f);
        Input::InjectRelease(at);
        FrameLoop::Step(1 / 60.f);
    }
    GameObject* box = nullptr;
    TapLog* log = nullptr;
    int clicks = 0;
};

TEST_F(WiringTest, ATapOnTheSceneReachesTheObjectUnderIt) {
    auto at = LocateOnScreen("Red Box");
    ASSERT_TRUE(at);
    Tap(*at);
    EXPECT_EQ(log->taps, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WiringTest, AButtonInFrontOfAnObjectTakesTheTapAlone) {
    // Put the box right behind the button, as seen from the camera.
    auto button = LocateOnScreen("Interface/Button");
    ASSERT_TRUE(button);
    // Steps the box back from z = 0 to at most z = -5.75 and stops at the first place less than 20
    // from the button in screen height.
    for (float z = 0; z > -6; z -= 0.25f) {
        box->transform().localPosition = {0, 0.2f, z};
        auto where = LocateOnScreen("Red Box");
        if (where && std::abs(where->y - button->y) < 20) break;
    }
    auto where = LocateOnScreen("Red Box");
    ASSERT_TRUE(where);
    // The search can end without a match; this wider limit then fails the test before a tap that
    // would prove nothing.
    ASSERT_LT(std::abs(where->y - button->y), 40);
    Tap(*button);
    EXPECT_EQ(clicks, 1);
    // A press that leaked through would raise downs even if no full tap followed.
    EXPECT_EQ(log->downs, 0);
    EXPECT_EQ(log->taps, 0);
    EXPECT_FALSE(LocateOnScreen("Nobody"));
}

}  // namespace
