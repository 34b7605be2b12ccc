/*
 * Feeds pointer input to the touch base and checks how it sorts a press into tap, drag or release,
 * then checks the cool-down of BaseClick. TouchProbe counts the handlers the base calls; TouchTest
 * installs a scene picker and an interface test that split the screen at y = 700, and Press plays
 * one whole gesture frame by frame. Counters add up until Clear, so a test with several gestures
 * clears between them. One test also calls the base's callbacks directly to reach a case the
 * engine does not deliver.
 */
#include "HomeTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/home/BaseClick.h"
#include "game/home/OnMouseDO.h"

using namespace engine;

namespace {

// Counts what the touch base makes of the engine's pointer callbacks.
class TouchProbe : public OnMouseDO {
public:
    int down = 0, drag = 0, up = 0, tap = 0;
    // Seconds from the press to the first drag callback; -1 means no drag has come since the last
    // Clear.
    float firstDragAt = -1;
    void OnMouseDownHandler() override { ++down; }
    void OnMouseDragHandler() override {
        // Recorded for the first drag alone, since later ones would overwrite the delay being
        // measured. pressTime comes from the base and is compared on the real-time clock.
        if (firstDragAt < 0) firstDragAt = static_cast<float>(Time::realtimeSinceStartup()) - pressTime;
        ++drag;
    }
    void OnMouseUpHandler() override { ++up; }
    void OnMouseUpAsButtonHandler() override { ++tap; }
    void Clear() {
        down = drag = up = tap = 0;
        firstDragAt = -1;
    }
};

class TouchTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        GameObject* g = GameObject::Create("Item");
        probe = g->AddComponent<TouchProbe>();
        // Everything outside the interface strip at the top of the screen is the item.
        Input::SetScenePicker([g](glm::vec2 p) { return p.y < 700 ? g : nullptr; });
        // The exact complement of the picker above: at y = 700 and beyond, a point belongs to the
        // interface and the picker returns null.
        Input::SetInterfaceHitTest([](glm::vec2 p) { return p.y >= 700; });
    }
    // Press at `from`, hold `seconds` (moving to `to` on the way), release at `to`.
    void Press(glm::vec2 from, glm::vec2 to, float seconds) {
        Input::InjectPress(from);
        Step();
        // The step after the press has already used one frame, so the count starts there and not
        // at zero.
        float held = kFrame;
        // The small tolerance keeps rounding in the summed frame times from adding one more step.
        // For 4 frames the loop moves at 1/4, 2/4 and 3/4 of the way, and the release supplies the
        // end point.
        while (held < seconds - 1e-4f) {
            Input::InjectMove(glm::mix(from, to, held / seconds));
            Step();
            held += kFrame;
        }
        Input::InjectRelease(to);
        Step();
    }
    TouchProbe* probe = nullptr;
};

TEST_F(TouchTest, TapNeedsAShortAndStillPress) {
    struct Case {
        const char* what;
        float seconds;
        glm::vec2 travel;
        bool tap;
    };
    // The diagonal case travels about 3.11 px in all but only 2.2 px on either axis, so it fails
    // to tap only if the distance is measured along the line and not for each axis.
    const Case cases[] = {
        {"quick and still", 2 * kFrame, {0, 0}, true},
        {"quick, 2 px", 4 * kFrame, {2, 0}, true},
        {"held 0.15 s", 0.15f, {0, 0}, false},
        {"moved 3 px", 4 * kFrame, {3, 0}, false},
        {"moved 3 px diagonally", 4 * kFrame, {2.2f, 2.2f}, false},
    };
    for (const Case& c : cases) {
        probe->Clear();
        Press({400, 300}, glm::vec2(400, 300) + c.travel, c.seconds);
        EXPECT_EQ(probe->down, 1) << c.what;
        // Tap and release exclude each other: a press that ends as a tap reports no separate
        // release, and one that is too long or too far reports a release and no tap.
        EXPECT_EQ(probe->tap, c.tap ? 1 : 0) << c.what;
        EXPECT_EQ(probe->up, c.tap ? 0 : 1) << c.what;
        EXPECT_FALSE(probe->isMouseDown) << c.what;
    }
}

TEST_F(TouchTest, DragCallbacksStartOnlyAfterAFifthOfASecond) {
    Press({400, 300}, {600, 300}, 0.5f);
    EXPECT_GT(probe->drag, 0);
    EXPECT_GE(probe->firstDragAt, OnMouseDO::kDragDelaySeconds - 1e-4f);
    // The callback can come only on a frame, so the first drag may be late by up to two frames but
    // not early.
    EXPECT_LT(probe->firstDragAt, OnMouseDO::kDragDelaySeconds + 2 * kFrame);

    probe->Clear();
    Press({400, 300}, {410, 300}, 0.18f);
    EXPECT_EQ(probe->drag, 0) << "released before 0.2 s: no drag at all";
}

TEST_F(TouchTest, APressStartingOnTheInterfaceNeverTapsTheItem) {
    // Through the engine: a press over the interface delivers nothing to the scene.
    Press({400, 720}, {400, 300}, 2 * kFrame);
    EXPECT_EQ(probe->down + probe->tap + probe->up, 0);

    // And the touch base's own test, for a press the engine did hand over while over the interface.
    Input::InjectMove({400, 720});
    Step();
    // Called directly because the engine would not deliver this press. The pointer is still over
    // the interface here, so the base must refuse it and then ignore the drag and release that
    // follow over the item.
    probe->OnMouseDown();
    Input::InjectMove({400, 300});
    Step();
    probe->OnMouseDrag();
    probe->OnMouseUp();
    EXPECT_EQ(probe->down, 0);
    EXPECT_EQ(probe->drag, 0);
    EXPECT_EQ(probe->tap, 0);
    EXPECT_EQ(probe->up, 0) << "a release of a press the object never took is not its release";
    // A stray release with no press at all (as a walking cat may get) does nothing either.
    probe->OnMouseUp();
    EXPECT_EQ(probe->up + probe->tap, 0);
}

class BaseClickTest : public HomeTest {};

TEST_F(BaseClickTest, ATapLocksTheObjectForItsCoolDown) {
    GameObject* g = GameObject::Create("Cupboard");
    auto* collider = g->AddComponent<BoxCollider>();
    auto* animator = g->AddComponent<Animator>();
    std::string error;
    animator->SetController(AnimatorController::FromJson(
        "Cupboard",
        R"({"defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Click", "next": "Idle"}]})",
        error));
    ASSERT_TRUE(error.empty()) << error;
    auto* click = g->AddComponent<BaseClick>();
    click->clickCD = 1.0f;
    // Honours the collider's enabled flag, so switching the collider off is what makes the object
    // untappable through the input path.
    Input::SetScenePicker([g, collider](glm::vec2) { return collider->enabled() ? g : nullptr; });
    Step();
    ASSERT_EQ(click->animator, animator);
    ASSERT_EQ(click->mCollider, collider);

    int clicks = 0;
    // The state is read straight after the release step, then set back to Idle, so a later tap
    // that does nothing cannot be counted on an old Click.
    auto tap = [&] {
        Input::InjectPress({100, 100});
        Step();
        Input::InjectRelease({100, 100});
        Step();
        if (animator->currentState() == "Click") ++clicks;
        animator->Play("Idle");
    };
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(collider->enabled());
    Run(0.5f);
    tap();
    EXPECT_EQ(clicks, 1) << "a second tap within the cool-down plays nothing";
    // 0.5 s and 0.6 s plus the frames of the taps pass the 1 s cool-down. The refused tap in
    // between must not have extended it.
    Run(0.6f);
    EXPECT_TRUE(collider->enabled());
    tap();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
