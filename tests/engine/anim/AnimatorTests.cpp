/*
 * Tests an animator with a single layer: clip events, follow-up states, triggers, starting
 * part-way through a clip, and tracks that move child objects. The fixture puts an event log and
 * an animator on one object, "cat", gives it a child "body", and assigns a clip to every state.
 * Tests start a state with Play, advance the frame loop, then read the current state, the body's
 * transform or the logged calls. Frames run at 60 per second, so frame counts translate directly
 * into clip time. The last test checks that broken documents are refused.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Reports a parse failure with its reason but does not end the test; the null clip is returned all
// the same.
std::shared_ptr<AnimationClip> Clip(const std::string& name, const std::string& json) {
    std::string error;
    auto c = AnimationClip::FromJson(name, json, error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Sits on the same object as the animator and joins function and parameter into one string:
// "Start" with "!" is logged as "Start!", and an event without a parameter as its bare name.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> calls;
    void OnAnimationEvent(const std::string& f, const std::string& p) override { calls.push_back(f + p); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        std::string error;
        controller = AnimatorController::FromJson("cat", R"({
            "defaultState": "Idle",
            "states": [{"name": "Idle"}, {"name": "Lie", "next": "Sleep"}, {"name": "Sleep"},
                       {"name": "BatheStay"}, {"name": "Soap"}],
            "transitions": [{"from": "BatheStay", "trigger": "Soap", "to": "Soap"}]})",
                                                  error);
        ASSERT_TRUE(controller) << error;
        cat = GameObject::Create("cat");
        GameObject::Create("body", cat);
        log = cat->AddComponent<EventLog>();
        animator = cat->AddComponent<Animator>();
        animator->SetController(controller);
        // Clips are attached by state name after SetController, since the controller document
        // holds only states and transitions. Tests may replace one with another Set before they
        // play the state.
        auto& o = *animator->overrideController();
        o.Set("Idle",
              Clip("idle", R"({"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Blink"}]})"));
        o.Set("Lie", Clip("lie", R"({"length": 0.5, "tracks": [{"path": "body", "property": "position",
                                  "keys": [[0, [0,0,0]], [0.5, [0,-1,0]]]}]})"));
        o.Set("Sleep", Clip("sleep", R"({"length": 2, "loop": true})"));
        o.Set("BatheStay", Clip("stay", R"({"length": 1, "loop": true})"));
        // An event at time 0 sits on the clip's very start, so it shows whether entering a state
        // by trigger skips the first instant.
        o.Set("Soap",
              Clip("soap", R"({"length": 1, "events": [{"time": 0, "function": "Start", "param": "!"}]})"));
    }
    void TearDown() override { FrameLoop::Reset(); }

    std::shared_ptr<AnimatorController> controller;
    GameObject* cat = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerPass) {
    animator->Play("Idle");
    // Three seconds of a one-second loop pass the event at 0.5, 1.5 and 2.5; the run ends half a
    // second away from the nearest event, so a frame of rounding cannot change the count.
    FrameLoop::RunFrames(60 * 3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Blink", "Blink", "Blink"}));
}

TEST_F(AnimatorTest, FollowUpStateAfterTheClipAndPoseApplied) {
    animator->Play("Lie");
    // 15 frames are 0.25 s, half of the 0.5 s clip, so the body is half-way to -1. One frame moves
    // it by about 0.033, which the tolerance of 0.05 covers.
    FrameLoop::RunFrames(15);
    EXPECT_EQ(animator->currentState(), "Lie");
    EXPECT_NEAR(cat->FindChild("body")->transform().localPosition.y, -0.5f, 0.05f);
    // 35 frames in all pass the clip's 30. Sleep has no tracks, so the body stays where Lie's last
    // key left it.
    FrameLoop::RunFrames(20);
    EXPECT_EQ(animator->currentState(), "Sleep");
    EXPECT_NEAR(cat->FindChild("body")->transform().localPosition.y, -1.0f, 1e-4);
}

TEST_F(AnimatorTest, TriggerMovesOnlyFromItsState) {
    animator->Play("Idle");
    animator->SetTrigger("Soap");
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Clears the trigger that Idle had no transition for, so the move to Soap below can come only
    // from the trigger set after BatheStay starts.
    animator->ResetTrigger("Soap");
    animator->Play("BatheStay");
    animator->SetTrigger("Soap");
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(animator->currentState(), "Soap");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start!"}));
}

TEST_F(AnimatorTest, PlayFromNormalisedTime) {
    // Half of the 0.5 s clip is 0.25 s, where the body is at -0.5. No frame is run before the
    // checks, so Play itself has to apply the pose.
    animator->Play("Lie", 0, 0.5f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5);
    EXPECT_NEAR(cat->FindChild("body")->transform().localPosition.y, -0.5f, 1e-4);
    // An unknown state name is ignored and the current state goes on.
    animator->Play("Nowhere");
    EXPECT_EQ(animator->currentState(), "Lie");
}

// A track finds its object once per clip: the same object is moved frame after frame, one that goes is
// replaced by the next of that path, and a part that was missing is found once it comes.
TEST_F(AnimatorTest, TracksFollowTheirObjectsAsTheyComeAndGo) {
    // The tail does not exist yet; its track must not keep the body's track from working.
    animator->overrideController()->Set(
        "Idle", Clip("sway", R"({"length": 1, "loop": true, "tracks": [
            {"path": "body", "property": "position", "keys": [[0, [0,1,0]], [1, [0,1,0]]]},
            {"path": "body/tail", "property": "scale", "keys": [[0, [2,2,2]], [1, [2,2,2]]]}]})"));
    animator->Play("Idle");
    FrameLoop::RunFrames(3);
    GameObject* body = cat->FindChild("body");
    EXPECT_EQ(body->transform().localPosition, glm::vec3(0, 1, 0));
    // Moved away by hand, so the next check can pass only if the track writes the position again.
    body->transform().localPosition = {};
    FrameLoop::RunFrames(1);
    EXPECT_EQ(body->transform().localPosition, glm::vec3(0, 1, 0)) << "the same object, moved again";

    GameObject* tail = GameObject::Create("tail", body);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(tail->transform().localScale, glm::vec3(2)) << "a part that came later";

    // The old pointer is dead from here on. The new object has the same name and parent, so it
    // answers to the same path.
    Object::DestroyImmediate(body);
    GameObject* newBody = GameObject::Create("body", cat);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(newBody->transform().localPosition, glm::vec3(0, 1, 0)) << "the next object of the path";
}

// A held turn is worked out once; it is still put back every frame, and a new clip brings its own.
TEST_F(AnimatorTest, AHeldTurnIsPutBackEachFrameAndANewClipTurnsItsOwnWay) {
    // Equal keys at both ends hold one angle throughout the clip, whatever its time.
    auto held = [](float degrees) {
        std::string d = std::to_string(degrees);
        return Clip("turn", R"({"length": 1, "loop": true, "tracks": [{"path": "body", "property": "rotation",
                    "keys": [[0, [0, )" + d + R"(, 0]], [1, [0, )" + d + R"(, 0]]]}]})");
    };
    GameObject* body = cat->FindChild("body");
    auto yaw = [&] { return body->transform().localEulerAngles().y; };
    animator->overrideController()->Set("Idle", held(30.0f));
    animator->overrideController()->Set("Sleep", held(120.0f));
    animator->Play("Idle");
    FrameLoop::RunFrames(2);
    EXPECT_NEAR(yaw(), 30.0f, 1e-3f);
    // Compared without a tolerance: the held turn has to equal the direct conversion of its
    // angles, not a blend that comes close to it.
    EXPECT_EQ(body->transform().localRotation, Transform::EulerToQuat({0, 30, 0})) << "the same turn, exactly";
    body->transform().SetLocalEulerAngles({0, 90, 0});
    FrameLoop::RunFrames(1);
    EXPECT_NEAR(yaw(), 30.0f, 1e-3f) << "turned by something else, the held pose turns it back";
    animator->Play("Sleep");
    FrameLoop::RunFrames(1);
    EXPECT_NEAR(yaw(), 120.0f, 1e-3f) << "the next clip's angle, not the last one kept";
}

// Covers a follow-up state that is not in the document, whose name the error must contain, a clip
// of zero length, and text that is not JSON, which has to come back as a refusal rather than an
// exception.
TEST(AnimatorDocumentTest, MalformedDocumentsAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson("x", R"({"states": [{"name": "A", "next": "B"}]})", error));
    EXPECT_NE(error.find("B"), std::string::npos);
    EXPECT_FALSE(AnimationClip::FromJson("x", R"({"length": 0})", error));
    EXPECT_FALSE(AnimationClip::FromJson("x", "not json", error));
}

}  // namespace
