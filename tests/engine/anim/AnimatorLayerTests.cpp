/*
 * Tests an animator whose controller has a second layer over the base one: how weights blend the
 * two, how their state machines move independently, and what state behaviours are told. The clips
 * all hold the same child, "arm", at a constant height, so ArmY() alone shows which states are
 * playing and how much the upper layer counts. The fixture builds the controller, assigns clips by
 * state name and starts both layers; its tests then change weights or triggers, run frames, and
 * read the arm or the shared log. The last test skips the fixture and feeds broken documents to
 * the parser.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// A clip that does not parse fails the test with the parser's reason, but EXPECT does not stop the
// test, so the caller still gets the null pointer.
std::shared_ptr<AnimationClip> Clip(const std::string& json) {
    std::string error;
    auto c = AnimationClip::FromJson("clip", json, error);
    EXPECT_TRUE(c) << error;
    return c;
}

// A clip holding the child "arm" at height `y`.
std::shared_ptr<AnimationClip> ArmAt(float y) {
    std::string v = std::to_string(y);
    // Both keys hold the same height, so the pose does not depend on how far the clip has played.
    return Clip(R"({"length": 1, "loop": true, "tracks": [{"path": "arm", "property": "position",
                  "keys": [[0, [0, )" +
                v + R"(, 0]], [1, [0, )" + v + R"(, 0]]]}]})");
}

// Remembers every state entry it is told of.
struct EntryLog : StateMachineBehaviour {
    std::vector<std::string> entries;
    void OnStateEnter(Animator& animator, const std::string& state, int layer) override {
        // The weight is layer 1's whichever layer is entered, in tenths and cut to a whole number:
        // "Wave@1 w10" is Wave entered on layer 1 at weight 1.0.
        entries.push_back(state + "@" + std::to_string(layer) + " w" +
                          std::to_string(static_cast<int>(animator.GetLayerWeight(1) * 10)));
    }
};

class AnimatorLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        // Has to come before FromJson, which refuses behaviour types it does not know. The factory
        // returns the same log for every use, so Walk on layer 0 and Wave on layer 1 write to one
        // list in order of entry.
        StateMachineBehaviour::Register(
            "EntryLog", [entries = log](const nlohmann::json&, std::string&) { return entries; });
        std::string error;
        controller = AnimatorController::FromJson("cat", R"({
            "defaultState": "Walk",
            "states": [{"name": "Walk", "behaviours": [{"type": "EntryLog"}]}, {"name": "Sit"}],
            "transitions": [{"from": "Walk", "trigger": "sit", "to": "Sit"}],
            "layers": [{"name": "UpperBody", "weight": 0, "defaultState": "Still",
                        "states": [{"name": "Still"}, {"name": "Wave", "next": "Still", "behaviours": [{"type": "EntryLog"}]}],
                        "transitions": [{"from": "Still", "trigger": "wave", "to": "Wave"}]}]})",
                                                  error);
        ASSERT_TRUE(controller) << error;
        cat = GameObject::Create("cat");
        arm = GameObject::Create("arm", cat);
        animator = cat->AddComponent<Animator>();
        animator->SetController(controller);
        // The document gives its states no clips; they are set here by state name, with no layer
        // mentioned.
        auto& o = *animator->overrideController();
        o.Set("Walk", ArmAt(0.0f));
        o.Set("Sit", ArmAt(0.0f));
        o.Set("Still", ArmAt(2.0f));
        o.Set("Wave", Clip(R"({"length": 0.5, "tracks": [{"path": "arm", "property": "position",
                               "keys": [[0, [0, 4, 0]], [0.5, [0, 4, 0]]]}]})"));
        animator->Play("Walk");
        animator->Play("Still", 1);  // both layers now with their clips
    }
    void TearDown() override { FrameLoop::Reset(); }

    float ArmY() { return arm->transform().localPosition.y; }

    std::shared_ptr<EntryLog> log = std::make_shared<EntryLog>();
    std::shared_ptr<AnimatorController> controller;
    GameObject* cat = nullptr;
    GameObject* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorLayerTest, LaterLayersBlendOverTheBaseByTheirWeight) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(controller->GetLayerIndex("UpperBody"), 1);
    EXPECT_EQ(animator->currentState(1), "Still");
    struct Case {
        float weight, armY;
    };
    // Walk holds the arm at 0 and Still at 2, so weight 0.25 gives 0 + (2 - 0) * 0.25 = 0.5. A
    // weight of 3 counts as 1, which leaves the arm at 2.
    for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{1.0f, 2.0f}, Case{3.0f, 2.0f}}) {
        animator->SetLayerWeight(1, c.weight);
        FrameLoop::RunFrames(2);
        EXPECT_NEAR(ArmY(), c.armY, 1e-4f) << "weight " << c.weight;
    }
    // The base layer always counts fully; unknown layers are left alone.
    animator->SetLayerWeight(0, 0.0f);
    animator->SetLayerWeight(7, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_EQ(animator->currentState(7), "");
}

TEST_F(AnimatorLayerTest, EachLayerRunsItsOwnMachineAndItsStatesTellTheirBehaviours) {
    animator->SetLayerWeight(1, 1.0f);
    // Drops the entry that Play("Walk") in SetUp has already logged.
    log->entries.clear();
    animator->SetTrigger("wave");  // only the upper layer has a transition on it
    FrameLoop::RunFrames(2);
    EXPECT_EQ(animator->currentState(1), "Wave");
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_NEAR(ArmY(), 4.0f, 1e-4f);
    FrameLoop::RunFrames(60);  // Wave plays through and follows on to Still
    EXPECT_EQ(animator->currentState(1), "Still");
    EXPECT_NEAR(ArmY(), 2.0f, 1e-4f);

    animator->SetTrigger("sit");
    FrameLoop::RunFrames(2);
    EXPECT_EQ(animator->currentState(), "Sit");
    animator->Play("Walk");
    animator->Play("Wave", 1);
    animator->Play("Wave", 5);  // no such layer
    animator->Play("Sit", 1);   // no such state on that layer
    // Sit and Still carry no EntryLog, and the two refused Play calls enter nothing, which leaves
    // one triggered entry and two played ones.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"Wave@1 w10", "Walk@0 w10", "Wave@1 w10"}));
    EXPECT_EQ(animator->currentState(1), "Wave");
}

TEST_F(AnimatorLayerTest, ABehaviourChangingAWeightTakesEffectInTheSameFrame) {
    struct RaiseUpper : StateMachineBehaviour {
        void OnStateEnter(Animator& a, const std::string&, int) override { a.SetLayerWeight(1, 1.0f); }
    };
    // Index 1 is Sit. The upper layer still has weight 0 here, so the arm reaches 2 after a single
    // step only if the weight set on entry is already used in that step's blend.
    controller->states[1].behaviours.push_back(std::make_shared<RaiseUpper>());
    animator->SetTrigger("sit");
    FrameLoop::Step(1 / 60.0f);
    EXPECT_EQ(animator->currentState(), "Sit");
    EXPECT_NEAR(ArmY(), 2.0f, 1e-4f);
}

TEST(AnimatorControllerLayers, MalformedLayersAndUnknownBehavioursAreRefusedByName) {
    struct Case {
        const char* doc;
        const char* mentions;
    };
    // In order: a follow-up state that does not exist, where the error has to name the layer; an
    // unregistered behaviour type; and a layer without states.
    for (
        Case c :
        {Case{
             R"({"states": [{"name": "A"}], "layers": [{"name": "Top", "states": [{"name": "B", "next": "Nowhere"}]}]})",
             "Top"},
         Case{R"({"states": [{"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]})",
              "NoSuchBehaviour"},
         Case{R"({"states": [{"name": "A"}], "layers": [{"name": "Top"}]})", "states"}}) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson("bad", c.doc, error)) << c.doc;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
