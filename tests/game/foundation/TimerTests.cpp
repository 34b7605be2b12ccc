#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/Timer.h"

namespace {
constexpr float kFrame = 0.125f;

std::vector<std::string> g_log;

class Owner : public engine::Component {
public:
    std::string label = "owner";
    int hits = 0;
    void Hit() {
        ++hits;
        g_log.push_back(label + ".Hit");
    }
    void Other() { g_log.push_back(label + ".Other"); }
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameLoop::Reset();
        g_log.clear();
    }
    void TearDown() override { engine::FrameLoop::Reset(); }
    static Owner* NewOwner(const std::string& label) {
        auto* o = engine::GameObject::Create(label)->AddComponent<Owner>();
        o->label = label;
        return o;
    }
    static void Frames(int n) { engine::FrameLoop::RunFrames(n, kFrame); }
};

TEST_F(TimerTest, CallsWaitTheirTimeRunOnceAndNeverAtOnce) {
    Owner* cat = NewOwner("cat");
    int now = 0, later = 0;
    ExtendTools::SetTimeOut(
        cat, [&] { ++now; }, 0);
    ExtendTools::SetTimeOut(
        cat, [&] { ++later; }, 0.5f);
    EXPECT_EQ(now, 0);  // not inside SetTimeOut
    Frames(1);
    EXPECT_EQ(now, 1);
    Frames(2);
    EXPECT_EQ(later, 0);  // 0.375 s
    Frames(1);
    EXPECT_EQ(later, 1);  // 0.5 s
    Frames(4);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Timer::getInstance()->items.size(), 0u);  // empty pairs go
    EXPECT_EQ(Timer::getInstance()->gameObject()->name, "[Timer]");
}

TEST_F(TimerTest, WaitsStandStillWhileThePauseLasts) {
    Owner* cat = NewOwner("cat");
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit), 0.25f);
    engine::FrameLoop::SetPaused(true);
    Frames(10);
    EXPECT_EQ(cat->hits, 0);
    engine::FrameLoop::SetPaused(false);
    Frames(2);
    EXPECT_EQ(cat->hits, 1);
}

TEST_F(TimerTest, DisabledOrDestroyedOwnersLoseTheCallsThatFallDue) {
    Owner* sleeping = NewOwner("sleeping");
    Owner* napping = NewOwner("napping");
    Owner* gone = NewOwner("gone");
    for (Owner* o : {sleeping, napping, gone}) ExtendTools::SetTimeOut(o, TIMER_METHOD(o, Owner, Hit), 0.25f);
    sleeping->SetEnabled(false);              // disabled when due: dropped
    napping->gameObject()->SetActive(false);  // switched off and on again before due: still runs
    napping->gameObject()->SetActive(true);
    engine::Object::Destroy(gone->gameObject());
    Frames(2);
    sleeping->SetEnabled(true);
    Frames(4);
    EXPECT_EQ(sleeping->hits, 0);
    EXPECT_EQ(napping->hits, 1);
    EXPECT_EQ(g_log, std::vector<std::string>{"napping.Hit"});
}

TEST_F(TimerTest, CancellingRemovesOnlyTheFirstMatch) {
    Owner* cat = NewOwner("cat");
    Owner* dog = NewOwner("dog");
    EXPECT_EQ(ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit), 0.25f), "Hit");
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit), 0.5f);
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Other), 0.25f);
    ExtendTools::SetTimeOut(dog, TIMER_METHOD(dog, Owner, Hit), 0.25f);
    // Same method on the same object matches; on another object it does not.
    ExtendTools::UnsetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit));
    ExtendTools::UnsetTimeOut(cat, TIMER_METHOD(dog, Owner, Other));
    EXPECT_EQ(Timer::getInstance()->PendingCount(cat), 2);
    Frames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"cat.Other", "dog.Hit", "cat.Hit"}));

    // By name: only the first pending call of that name.
    g_log.clear();
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit), 0.25f);
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Other), 0.25f);
    ExtendTools::SetTimeOut(cat, TIMER_METHOD(cat, Owner, Hit), 0.5f);
    ExtendTools::UnsetTimeOut(cat, "Hit");
    ExtendTools::UnsetTimeOut(cat, "NoSuchMethod");
    Frames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"cat.Other", "cat.Hit"}));

    // Lambdas match their own copies only; UnsetTimeOutAll clears the owner.
    int runs = 0;
    TimerAction bump("Bump", [&] { ++runs; });
    ExtendTools::SetTimeOut(cat, bump, 0.25f);
    ExtendTools::SetTimeOut(cat, bump, 0.25f);
    ExtendTools::UnsetTimeOut(cat, TimerAction("Bump", [&] { ++runs; }));
    EXPECT_EQ(Timer::getInstance()->PendingCount(cat), 2);
    ExtendTools::UnsetTimeOut(cat, bump);
    Frames(2);
    EXPECT_EQ(runs, 1);
    ExtendTools::SetTimeOut(cat, bump, 0.25f);
    ExtendTools::SetTimeOut(dog, bump, 0.25f);
    ExtendTools::UnsetTimeOutAll(cat);
    Frames(2);
    EXPECT_EQ(runs, 2);  // only the dog's
}

TEST_F(TimerTest, OwnersRunInOrderOfFirstUse) {
    Owner* first = NewOwner("first");
    Owner* second = NewOwner("second");
    ExtendTools::SetTimeOut(first, TIMER_METHOD(first, Owner, Other), 5.0f);  // makes `first` the first pair
    ExtendTools::SetTimeOut(second, TIMER_METHOD(second, Owner, Hit), 0.25f);
    ExtendTools::SetTimeOut(first, TIMER_METHOD(first, Owner, Hit), 0.25f);
    int ownless = 0;
    ExtendTools::SetTimeOut(
        nullptr, [&] { ++ownless; }, 0.25f);  // owned by the Timer itself
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.Hit", "second.Hit"}));
    EXPECT_EQ(ownless, 1);
}

TEST_F(TimerTest, CallbacksMayRegisterAndCancelWhileTheTimerRuns) {
    Owner* cat = NewOwner("cat");
    Owner* dog = NewOwner("dog");
    // A call that re-registers itself with no wait runs once per frame, not again in the same frame.
    int repeats = 0;
    std::function<void()> again = [&] {
        ++repeats;
        ExtendTools::SetTimeOut(cat, again, 0);
    };
    ExtendTools::SetTimeOut(cat, again, 0);
    // A re-registered call is counted down from the frame it was made in.
    std::vector<int64_t> frames;
    std::function<void()> tick = [&] {
        frames.push_back(engine::Time::frameCount());
        if (frames.size() < 3) ExtendTools::SetTimeOut(dog, tick, 0.25f);
    };
    ExtendTools::SetTimeOut(dog, tick, 0.25f);
    // A callback that cancels its owner's other calls (and its own pair) mid-walk.
    ExtendTools::SetTimeOut(
        dog, [&] { ExtendTools::UnsetTimeOutAll(cat); }, 0.5f);
    Frames(3);
    EXPECT_EQ(repeats, 3);
    Frames(3);
    EXPECT_EQ(repeats, 4);  // cancelled by the dog's call on the fourth frame, after running in it
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(Timer::getInstance()->items.size(), 0u);
}

TEST(ToTimeStringTest, FieldsAndPadding) {
    struct Case {
        int num;
        bool showHour, showDouble;
        const char* expected;
    };
    for (const Case& c :
         {Case{3725, true, true, "01:02:05"}, Case{125, false, true, "02:05"}, Case{65, false, false, "1:5"},
          Case{3725, false, true, "02:05"}, Case{0, true, false, "0:0:0"},
          Case{360000, true, true, "100:00:00"}, Case{-5, false, true, "00:00"}}) {
        EXPECT_EQ(ExtendTools::ToTimeString(c.num, c.showHour, c.showDouble), c.expected) << c.num;
    }
}

}  // namespace
