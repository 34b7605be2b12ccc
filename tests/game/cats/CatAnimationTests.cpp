// Clip choice and end reports of the cat's animation controller, on the shipped state machine and
// clips.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cats/CatAniController.h"
#include "game/foundation/GameDataManager.h"

namespace {

// A cat object with its animator, three prop children and the controller under test. The two
// callbacks given to Initialize record into reports_ and sounds_, so a test plays something, runs
// frames and then reads what was reported and when.
class CatAnimationTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // One end report, with the engine time at which it arrived.
    struct Report {
        CatAnimation type;
        double at;
    };
    // The arguments of one sound request, kept in the order in which the controller passes them.
    struct Sound {
        std::string clip;
        float volume;
        int playTimes;
        float time;
    };

    void SetUp() override {
        engine::FrameLoop::Reset();
        cat_ = engine::GameObject::Create("Cat");
        animator_ = cat_->AddComponent<engine::Animator>();
        animator_->SetController(engine::AnimatorController::Load("Animators/Cat"));
        // A fatal failure in SetUp skips the test body, so the tests can use the state machine
        // without checking it.
        ASSERT_NE(animator_->controller(), nullptr);
        // The order matters: tests address the props by index, 0 for Butterfly, 1 for Yarn and 2
        // for Mouse.
        for (const char* name : {"Butterfly", "Yarn", "Mouse"}) {
            engine::GameObject* prop = engine::GameObject::Create(name, cat_);
            auto* machine = prop->AddComponent<engine::Animator>();
            machine->SetController(engine::AnimatorController::Load(std::string("Animators/CatDummy_") + name));
            // Props start hidden, so one that is visible later was shown by the controller.
            prop->SetActive(false);
            props_.push_back(machine);
        }
        ani_ = cat_->AddComponent<CatAniController>();
        // The props are handed over before Initialize.
        ani_->dummys = props_;
        ani_->Initialize([this](CatAnimation type) { reports_.push_back({type, engine::Time::time()}); },
                         [this](const std::string& clip, float volume, int times, float t) {
                             sounds_.push_back({clip, volume, times, t});
                         });
    }
    void TearDown() override { engine::FrameLoop::Reset(); }

    std::shared_ptr<engine::AnimationClip> Clip(int id) {
        // Clips come from the controller's own data manager, so expected and played clips are read
        // from the same table.
        return ani_->dataManager->GetCatAnimationClip<engine::AnimationClip>(id);
    }
    static void Run(float seconds) {
        // The small margin stops rounding in the sum from adding a frame: 1 second is 60 steps. A
        // part of a frame is rounded up, so 0.11 seconds takes 7.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::FrameLoop::Step(kFrame);
    }
    // The report is due `seconds` after the end of the frame of the call; frames are whole.
    static void ExpectAt(const Report& r, double due) {
        // A report may not come early, apart from a millisecond for rounding, and may be at most
        // about two frames late.
        EXPECT_GE(r.at, due - 1e-3);
        EXPECT_LT(r.at, due + 2 * kFrame + 1e-3);
    }

    engine::GameObject* cat_ = nullptr;
    engine::Animator* animator_ = nullptr;
    CatAniController* ani_ = nullptr;
    std::vector<engine::Animator*> props_;
    std::vector<Report> reports_;
    std::vector<Sound> sounds_;
};

TEST_F(CatAnimationTest, TheDefaultClipsAreInstalled) {
    struct Case {
        CatAnimation type;
        int clipId;
    };
    for (Case c : {Case{CatAnimation::Idle, 1015}, Case{CatAnimation::Walk, 1046}, Case{CatAnimation::Hatch, 1038},
                   Case{CatAnimation::BatheEnd, 1054}, Case{CatAnimation::JumpDown, 1057}}) {
        ASSERT_NE(ani_->ClipOf(c.type), nullptr) << CatAnimationName(c.type);
        EXPECT_EQ(ani_->ClipOf(c.type)->name, Clip(c.clipId)->name) << CatAnimationName(c.type);
    }
    EXPECT_EQ(ani_->ClipOf(CatAnimation::DoSth), nullptr) << "a state without a default gets its clip when played";
}

TEST_F(CatAnimationTest, PlayingFromAFrameStartsAtItsShareOfTheClipAndReportsItsEnd) {
    auto drink = Clip(1020);
    ASSERT_FLOAT_EQ(drink->length, 2.0f);
    ASSERT_FLOAT_EQ(drink->frameRate, 30.0f);
    ani_->PlayCatAnimation(CatAnimation::DoSth, 1020, 12);
    EXPECT_EQ(animator_->currentState(), "DoSth");
    // Frame 12 at 30 frames a second is 0.4 s, and 0.4 of 2 s is a share of 0.2. The sound is
    // asked to start at the same share.
    EXPECT_NEAR(animator_->normalizedTime(), 0.2f, 1e-5f);
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0].clip, "1020");
    EXPECT_EQ(sounds_[0].volume, 1.0f);
    EXPECT_EQ(sounds_[0].playTimes, 1);
    EXPECT_NEAR(sounds_[0].time, 0.2f, 1e-5f);

    Run(3.0f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::DoSth);
    // The wait is counted from the full length, not from what is left after frame 12: 0.98 * 2.0 =
    // 1.96 s plus one frame. Counting the remaining 1.6 s would report near 1.58 s and fail.
    ExpectAt(reports_[0], kFrame + 0.98 * 2.0);
}

TEST_F(CatAnimationTest, ANewAnimationReplacesThePendingReport) {
    ani_->PlayCatAnimation(CatAnimation::DoSth, 1020, 0);
    // After one second the first report, due at about 1.98 s, is still pending.
    Run(1.0f);
    ani_->PlayCatAnimation(CatAnimation::Refuse);
    Run(3.0f);
    // The run goes well past the first due time, so a single report proves that the old one was
    // dropped.
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::Refuse);
    ExpectAt(reports_[0], 1.0 + kFrame + 0.98 * Clip(1029)->length);
    EXPECT_EQ(sounds_.back().clip, "1029") << "a state's own clip is named by its row";
}

TEST_F(CatAnimationTest, AnIdleActionPlaysItsClipCountTimes) {
    auto sit = Clip(1001);
    ASSERT_FLOAT_EQ(sit->length, 1.5f);
    // This overload takes a clip id and a play count, and puts the clip into the shared IdleAction
    // state.
    ani_->PlayCatAnimation(1001, 3);
    EXPECT_EQ(animator_->currentState(), "IdleAction");
    EXPECT_EQ(ani_->ClipOf(CatAnimation::IdleAction)->name, sit->name);
    Run(5.0f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::IdleAction);
    // Three rounds of 1.5 s are 4.5 s, and the 0.98 applies to the whole: 4.41 s plus a frame.
    // There is one report for all rounds, not one for each.
    ExpectAt(reports_[0], kFrame + 0.98 * 4.5);
}

TEST_F(CatAnimationTest, AnIdleClipWithAPropShowsItUntilTheNextState) {
    // Clip 1011 belongs to the prop at index 1, and the other two must stay hidden.
    ani_->PlayCatAnimation(1011, 1);
    EXPECT_FALSE(props_[0]->gameObject()->activeSelf());
    EXPECT_TRUE(props_[1]->gameObject()->activeSelf());
    EXPECT_FALSE(props_[2]->gameObject()->activeSelf());
    Run(0.5f);
    float played = props_[1]->normalizedTime();
    EXPECT_GT(played, 0.0f);
    ani_->PlayCatAnimation(1011, 1);  // shown already: starts over
    // A lower share than before shows that the prop's animation was restarted together with the
    // cat's.
    EXPECT_LT(props_[1]->normalizedTime(), played);

    ani_->PlayCatAnimation(CatAnimation::Walk);
    for (auto* prop : props_) EXPECT_FALSE(prop->gameObject()->activeSelf());
    ani_->PlayCatAnimation(1001, 1);  // an idle clip without a prop
    for (auto* prop : props_) EXPECT_FALSE(prop->gameObject()->activeSelf());
}

TEST_F(CatAnimationTest, TheItchyReactionRunsItsThreePartsAndReportsIdle) {
    float first = ani_->ClipOf(CatAnimation::ClickItchy)->length;
    float total = first + ani_->ClipOf(CatAnimation::ClickItchyStay)->length + ani_->ClipOf(CatAnimation::ClickItchyEnd)->length;
    // Without arguments the call plays the itchy reaction: start, stay and end in a row.
    ani_->PlayCatAnimation();
    EXPECT_EQ(animator_->currentState(), "ClickItchy");
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0].clip, "1018");
    // Once the first part's length has passed, the second must have begun, with its own sound.
    Run(first);
    ASSERT_EQ(sounds_.size(), 2u);
    EXPECT_EQ(sounds_[1].clip, "1016");
    EXPECT_EQ(animator_->currentState(), "ClickItchyStay");
    Run(total - first + 0.1f);
    ASSERT_EQ(reports_.size(), 1u);
    // The sequence gives one report, and it names Idle instead of the last part played.
    EXPECT_EQ(reports_[0].type, CatAnimation::Idle);
    ExpectAt(reports_[0], kFrame + 0.98 * total);
}

TEST_F(CatAnimationTest, TriggeredSequencesReportOnTheirOwnClock) {
    ani_->PlayInteractAnimation(1063);
    // These calls set a trigger, which the state machine acts on in its next step. After
    // PlayCatAnimation the new state can be read at once.
    engine::FrameLoop::Step(kFrame);
    EXPECT_EQ(animator_->currentState(), "Interactive");
    EXPECT_EQ(ani_->ClipOf(CatAnimation::Interactive)->name, Clip(1063)->name);
    Run(2.0f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::Interactive);

    // Old reports are removed so that the count below covers the next sequence alone.
    reports_.clear();
    // The soap animation is started from BatheStay, and the machine returns there after the
    // report.
    animator_->Play("BatheStay");
    ani_->PlayBathSoapAnimation();
    engine::FrameLoop::Step(kFrame);
    EXPECT_EQ(animator_->currentState(), "BatheSoap");
    Run(4.0f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::BatheSoap);
    engine::FrameLoop::Step(kFrame);
    EXPECT_EQ(animator_->currentState(), "BatheStay");

    reports_.clear();
    ani_->PlayCatLeanScreen();
    // 1.9 s is just before the earliest start of licking. The next run brings the total to 4.6 s,
    // just past the latest, so the checks hold whatever delay is drawn.
    Run(1.9f);
    EXPECT_NE(animator_->currentState(), "LickScreen");
    Run(2.7f);
    EXPECT_EQ(animator_->currentState(), "LickScreen") << "licking starts between 2 and 4.5 s";
    Run(1.5f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].type, CatAnimation::LeanScreen);
}

TEST_F(CatAnimationTest, EveryStateOfTheMachineHasItsClipsAndEveryTableClipLoads) {
    auto controller = animator_->controller();
    // States are found by the name of the enum value, so a value added without a matching state in
    // the machine fails here.
    for (int i = 0; i < kCatAnimationCount; ++i) {
        auto type = static_cast<CatAnimation>(i);
        EXPECT_NE(controller->FindState(CatAnimationName(type)), nullptr) << CatAnimationName(type);
    }
    const auto* table = ani_->dataManager->CatAniData();
    ASSERT_NE(table, nullptr);
    // The clip name in the message tells which row of the table does not load.
    for (const auto& row : table->items) EXPECT_NE(Clip(row.Id), nullptr) << row.ClipName;
    // The eat clip carries the eat moment.
    bool eatMoment = false;
    for (const auto& e : Clip(1021)->events) eatMoment |= e.functionName == "HideFoodStep1";
    EXPECT_TRUE(eatMoment);
}

}  // namespace
