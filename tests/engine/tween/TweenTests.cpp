/*
 * Runs tweens and sequences through the frame loop in fixed steps and compares the transforms and
 * local variables they write with values worked out by hand. Time advances mostly in eighths of a
 * second, so four frames are the middle of a one-second tween; Linear ease then makes the expected
 * value a plain fraction of the distance. The tween manager and the frame loop are shared by all
 * tests, so the fixture empties both before and after each one. Many callbacks write to locals of
 * the test body, which is why no tween may run on after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
constexpr float kFrame = 0.125f;  // exact in binary, so 8 frames are one second

// Checks the axes one by one without stopping at the first failure, so a report shows each axis
// that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        TweenManager::Clear();
    }
    void TearDown() override {
        // The test body has returned by now, and tweens still running may hold references to its
        // locals, so they are dropped before anything else.
        TweenManager::Clear();
        FrameLoop::Reset();
    }
    static void Frames(int n) { FrameLoop::RunFrames(n, kFrame); }
    // Tests build on the defaults of a new object: position 0, scale 1, forward along +z.
    static Transform& NewObject(const std::string& name = "thing") {
        return GameObject::Create(name)->transform();
    }
};

// Table driven: start makes the tween, read picks the value it should change, and both are called
// on a fresh child object for each case.
TEST_F(TweenTest, EveryKindReachesItsEndValueAndIsHalfwayAtHalfTime) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<glm::vec3(Transform&)> read;
        glm::vec3 half, end;
    };
    auto pos = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition; };
    auto scale = [](Transform& t) { return t.localScale; };
    // Every object starts at local (1, 2, 3) under a parent at (10, 0, 0), scale 1.
    std::vector<Case> cases{
        {"world move",
         [](Transform& t) {
             // The child stands at world (11, 2, 3), so only y has a way to go: 2 to 4, with 3 at
             // half time.
             return Tweens::DOMove(t, {11, 4, 3}, 1);
         },
         pos,
         {11, 3, 3},
         {11, 4, 3}},
        {"local move",
         [](Transform& t) {
             return Tweens::DOLocalMove(t, {1, 2, 5}, 1);
         },
         local,
         {1, 2, 4},
         {1, 2, 5}},
        {"relative move",
         [](Transform& t) {
             // Relative: the vector is added to the start instead of replacing it, so (1, 2, 3)
             // ends at (1, 4, 3).
             return Tweens::DOLocalMove(t, {0, 2, 0}, 1).SetRelative();
         },
         local,
         {1, 3, 3},
         {1, 4, 3}},
        {"world y only",
         [](Transform& t) { return Tweens::DOMoveY(t, -2, 1); },
         pos,
         {11, 0, 3},
         {11, -2, 3}},
        {"local x only",
         [](Transform& t) { return Tweens::DOLocalMoveX(t, 3, 1); },
         local,
         {2, 2, 3},
         {3, 2, 3}},
        {"uniform scale", [](Transform& t) { return Tweens::DOScale(t, 0.0f, 1); }, scale, glm::vec3(0.5f),
         glm::vec3(0.0f)},
        {"scale z", [](Transform& t) { return Tweens::DOScaleZ(t, 3, 1); }, scale, {1, 1, 2}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = NewObject("parent");
        // The offset parent makes world and local positions differ, so a tween that mixed up the
        // two spaces would miss its values.
        parent.localPosition = {10, 0, 0};
        Transform& t = GameObject::Create("child", parent.gameObject())->transform();
        t.localPosition = {1, 2, 3};
        // Set on the returned handle before the first frame; with another ease the value at half
        // time need not be the midpoint.
        c.start(t).SetEase(Ease::Linear);
        Frames(4);
        ExpectNear(c.read(t), c.half);
        Frames(4);
        ExpectNear(c.read(t), c.end);
        EXPECT_FALSE(Tweens::IsTweening(&t));
        Frames(2);
        ExpectNear(c.read(t), c.end);  // stays put once done
    }
}

// These tweens have no target object; they know their value only through the getter and setter
// given. The captured locals therefore have to outlive them.
TEST_F(TweenTest, SetterDrivenTweensForInterfaceValues) {
    glm::vec2 anchored{0, 0};
    float alpha = 1, fill = 0;
    glm::vec4 colour{1, 1, 1, 1};
    Tweens::DOAnchorPos(
        nullptr, [&] { return anchored; }, [&](const glm::vec2& v) { anchored = v; }, {100, 50}, 1)
        .SetEase(Ease::Linear);
    // The setter replaces the whole vector, so this tween has to hand back the x the full move has
    // just written; otherwise x would not arrive at 100.
    Tweens::DOAnchorPosY(
        nullptr, [&] { return anchored; }, [&](const glm::vec2& v) { anchored = v; }, 400, 1);
    Tweens::DOFade(
        nullptr, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.5f);
    Tweens::DOFillAmount(
        nullptr, [&] { return fill; }, [&](float v) { fill = v; }, 0.75f, 1);
    Tweens::DOColor(
        nullptr, [&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, {1, 0, 0, 0.5f}, 1);
    // Eight frames cover the longest tween here. The fade is over after four and has to keep its
    // end value for the rest.
    Frames(8);
    // The y tween, made later, runs after the full move each frame and wins its axis.
    EXPECT_FLOAT_EQ(anchored.x, 100);
    EXPECT_FLOAT_EQ(anchored.y, 400);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_FLOAT_EQ(fill, 0.75f);
    // Compared without tolerance: the last step has to land on the end value itself, not near it.
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, RotationModes) {
    Transform& spin = NewObject();
    // Same target angles as the next tween, but this mode goes the whole way round instead of
    // treating 360 as 0.
    Tweens::DOLocalRotate(spin, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform& shortest = NewObject();
    Tweens::DOLocalRotate(shortest, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Transform& added = NewObject();
    added.localRotation = Transform::EulerToQuat({0, 90, 0});
    // The angle is added to the 90 degrees already there, so it ends at 270, where forward points
    // along -x.
    Tweens::DOLocalRotate(added, {0, 180, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(4);
    ExpectNear(spin.forward(), {0, 0, -1});     // half a turn
    ExpectNear(shortest.forward(), {0, 0, 1});  // 360 is where it already is
    ExpectNear(added.forward(), {0, 0, -1});    // 90 + 90
    Frames(4);
    ExpectNear(spin.forward(), {0, 0, 1});
    ExpectNear(added.forward(), {-1, 0, 0});  // 90 + 180

    Transform& world = NewObject();
    Tweens::DORotateQuaternion(world, Transform::EulerToQuat({0, 0, 90}), 1);
    Frames(8);
    // A quarter turn about z carries up from (0, 1, 0) to (-1, 0, 0).
    ExpectNear(world.up(), {-1, 0, 0});
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    Transform& one = NewObject();
    Tweens::DOJump(one, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Transform& two = NewObject();
    two.localPosition = {0, 1, 0};
    // After the end point come hop height, number of hops and duration. Two hops in one second
    // take 0.5 s each, so the first peaks at 0.25 s: y is 1 + 0.5 and z is 2 of 8.
    Tweens::DOJump(two, {0, 1, 8}, 0.5f, 2, 1).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(two.position(), {0, 1.5f, 2});  // top of the first hop
    Frames(2);
    ExpectNear(one.position(), {2, 2, 0});  // top of the only hop
    ExpectNear(two.position(), {0, 1, 4});  // touches down between hops
    Frames(4);
    ExpectNear(one.position(), {4, 0, 0});
    ExpectNear(two.position(), {0, 1, 8});
}

// Where the swings peak is not fixed here, only how far they may go, so the test gathers the
// extremes over the whole second and then checks that everything is back at rest.
TEST_F(TweenTest, PunchSwingsAroundRestAndComesBackExactly) {
    Transform& elastic = NewObject();
    elastic.localScale = glm::vec3(2);
    Transform& stiff = NewObject();
    Tweens::DOPunchScale(elastic, {0.5f, 0.5f, 0.5f}, 1, 4, 1);
    // The last argument is the elasticity: 0 here against 1 above, which decides whether the swing
    // crosses to the other side of rest.
    Tweens::DOPunchPosition(stiff, {0, 1, 0}, 1, 4, 0);
    Transform& turned = NewObject();
    Tweens::DOPunchRotation(turned, {0, 0, 30}, 1, 2, 1);
    float high = 2, low = 2, stiffLow = 0, stiffHigh = 0, maxTurn = 0;
    for (int i = 0; i < 64; ++i) {
        // Finer than kFrame, to catch the peaks between eighths. 1/64 is exact in binary too, so
        // 64 steps add up to the full second and the punches are finished.
        FrameLoop::Step(1 / 64.0f);
        high = std::max(high, elastic.localScale.x);
        low = std::min(low, elastic.localScale.x);
        stiffLow = std::min(stiffLow, stiff.localPosition.y);
        stiffHigh = std::max(stiffHigh, stiff.localPosition.y);
        maxTurn = std::max(maxTurn, glm::degrees(glm::angle(turned.localRotation)));
    }
    EXPECT_GT(high, 2.3f);
    EXPECT_LE(high, 2.5f);
    EXPECT_LT(low, 1.8f);       // swings back past rest
    EXPECT_GE(stiffLow, 0.0f);  // no elasticity: never past rest
    EXPECT_GT(stiffHigh, 0.7f);
    EXPECT_GT(maxTurn, 15.0f);
    EXPECT_LE(maxTurn, 30.01f);
    ExpectNear(elastic.localScale, glm::vec3(2));
    ExpectNear(stiff.localPosition, {0, 0, 0});
    // A quaternion and its negative are the same rotation, so the turned vector is compared rather
    // than the components.
    ExpectNear(turned.localRotation * glm::vec3(0, 1, 0), {0, 1, 0});
}

// One run shakes a new camera for its full second and returns its position after each frame, so
// two runs can be compared frame by frame.
TEST_F(TweenTest, ShakeStaysWithinStrengthAndRepeatsWithTheSameSeed) {
    auto run = [](uint32_t seed) {
        Random::Seed(seed);
        Transform& camera = NewObject("camera");
        camera.localPosition = {0, 5, 0};
        Tweens::DOShakePosition(camera, 1, glm::vec3(0.5f, 0.2f, 0), 10, 90, true);
        std::vector<glm::vec3> trace;
        float moved = 0;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            glm::vec3 offset = camera.localPosition - glm::vec3(0, 5, 0);
            EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(offset.y), 0.2f + 1e-5f);
            // An axis with strength 0 is not touched at all, hence the exact comparison.
            EXPECT_EQ(offset.z, 0.0f);
            moved = std::max(moved, glm::length(offset));
            trace.push_back(camera.localPosition);
        }
        // Without this a shake that never moved would pass the limits above.
        EXPECT_GT(moved, 0.05f);
        ExpectNear(camera.localPosition, {0, 5, 0});
        return trace;
    };
    // Each run seeds the generator itself, so it does not matter which of the two arguments is
    // evaluated first. The traces have to match exactly.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(TweenTest, PathsStartWhereTheObjectIsAndPassThroughThePoints) {
    Transform& straight = NewObject();
    straight.localPosition = {0, 0, 0};
    // The object's own position is the first point of the path, so the legs are 3 and 1 units
    // long.
    Tweens::DOPath(straight, {{3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear);
    Transform& curve = NewObject();
    std::vector<glm::vec3> points{{1, 1, 0}, {2, 0, 0}};
    // With the start at the origin the points are (0, 0, 0), (1, 1, 0) and (2, 0, 0), mirrored
    // about x = 1.
    Tweens::DOPath(curve, points, 1, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    Transform& loop = NewObject();
    loop.localPosition = {5, 5, 5};
    Tweens::DOLocalPath(loop, {{6, 5, 5}, {6, 6, 5}}, 1, PathType::Linear, 10, true).SetEase(Ease::Linear);
    Frames(4);
    ExpectNear(straight.position(), {2, 0, 0});    // half of the 4 units, at constant speed
    EXPECT_NEAR(curve.position().x, 1.0f, 0.02f);  // the curve is symmetric: halfway is the middle point
    EXPECT_NEAR(curve.position().y, 1.0f, 0.02f);
    Frames(4);
    ExpectNear(straight.position(), {3, 1, 0});
    ExpectNear(curve.position(), {2, 0, 0});
    ExpectNear(loop.localPosition, {5, 5, 5});  // closed: back to the start
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnItsTimeline) {
    Transform& t = NewObject();
    Transform& other = NewObject();
    std::vector<std::pair<std::string, double>> calls;
    // Makes a callback that records its name and the time it fires. The name is held as a pointer,
    // which is fine for the string literals passed below.
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back({what, Time::time()}); }; };
    Sequence s = Sequence::Create();
    s.Append(Tweens::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear));     // 0 … 1
    s.Join(Tweens::DOScale(t, 2.0f, 0.5f).SetEase(Ease::Linear));      // 0 … 0.5
    // Goes after the longest tween so far, at 1, not after the shorter one joined to it.
    s.AppendInterval(0.5f);                                            // 1 … 1.5
    s.AppendCallback(note("after interval"));                          // 1.5
    s.Append(Tweens::DOLocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear));  // 1.5 … 2, from where the first ended
    // Runs from 0.25 to 0.5 beside the others and does not move the end of the sequence.
    s.Insert(0.25f, Tweens::DOLocalMoveY(other, 1, 0.25f).SetEase(Ease::Linear));
    s.InsertCallback(0.75f, note("inserted"));
    s.OnComplete(note("complete"));
    // The move, the interval and the second move: 1 + 0.5 + 0.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Frames(1);  // 0.125
    EXPECT_FLOAT_EQ(other.localPosition.y, 0.0f);
    Frames(3);  // 0.5
    EXPECT_FLOAT_EQ(t.localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(t.localScale.x, 2.0f);
    EXPECT_FLOAT_EQ(other.localPosition.y, 1.0f);
    Frames(6);  // 1.25: in the interval
    EXPECT_FLOAT_EQ(t.localPosition.x, 1.0f);
    Frames(2);  // 1.5
    Frames(2);  // 1.75
    // Halfway from 1 to 3. Had the second move taken its start when it was made, at x = 0, this
    // would be 1.5.
    EXPECT_FLOAT_EQ(t.localPosition.x, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition.x, 3.0f);
    EXPECT_FALSE(s.IsActive());
    ASSERT_EQ(calls.size(), 3u);
    // Callbacks come in timeline order, not in the order they were added.
    EXPECT_EQ(calls[0].first, "inserted");
    // Exact times are possible because each of these moments falls on a multiple of kFrame.
    EXPECT_DOUBLE_EQ(calls[0].second, 0.75);
    EXPECT_EQ(calls[1].first, "after interval");
    EXPECT_DOUBLE_EQ(calls[1].second, 1.5);
    EXPECT_EQ(calls[2].first, "complete");
    EXPECT_DOUBLE_EQ(calls[2].second, 2.0);
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStart) {
    // The pop-up: grow in, punch, pause; played forward and then backward.
    Transform& label = NewObject();
    label.localScale = glm::vec3(0);
    int started = 0, completed = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::DOScale(label, 1.0f, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::DOPunchScale(label, {0.5f, 0.3f, 0.3f}, 0.25f, 2, 1));
    s.AppendInterval(0.25f);
    // One pass lasts 0.5 + 0.25 + 0.25 = 1 s, so the two passes take 16 frames.
    s.SetLoops(2, LoopType::Yoyo).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
    Frames(2);
    ExpectNear(label.localScale, glm::vec3(0.5f));
    Frames(6);  // end of the forward pass
    ExpectNear(label.localScale, glm::vec3(1));
    // This stretch runs back through the interval and the punch, which must leave no trace in the
    // scale, and half of the growth.
    Frames(6);  // backward: 0.25 s before the start
    ExpectNear(label.localScale, glm::vec3(0.5f));
    Frames(2);
    ExpectNear(label.localScale, glm::vec3(0));
    // Both callbacks belong to the sequence as a whole, not to a single pass.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweens) {
    Transform& t = NewObject();
    int fired = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::DOLocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear));
    s.InsertCallback(0.0f, [&] { ++fired; });
    s.SetLoops(3, LoopType::Restart);
    Frames(6);  // 0.75 of the first loop
    // The second move is at its middle, between 1 and 2.
    EXPECT_FLOAT_EQ(t.localPosition.x, 1.5f);
    Frames(4);  // 0.25 into the second loop: from 0 again
    // The first move is halfway from 0 to 1 again; without the rewind x would start this loop at
    // 2.
    EXPECT_FLOAT_EQ(t.localPosition.x, 0.5f);
    Frames(14);
    EXPECT_FLOAT_EQ(t.localPosition.x, 2.0f);
    EXPECT_EQ(fired, 3);  // once per loop
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    float restart = 0, yoyo = 0, endless = 0;
    int steps = 0, completes = 0, endlessCompletes = 0;
    // The captures refer to the caller's float, not to the lambda's parameter, so they stay valid
    // after it returns.
    auto tween = [](float& v, float seconds) {
        return Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, seconds)
            .SetEase(Ease::Linear);
    };
    tween(restart, 1).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    tween(yoyo, 1).SetLoops(3, LoopType::Yoyo);
    Tween forever = tween(endless, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++endlessCompletes; });
    Frames(10);  // 1.25 s
    // At 1.25 s the restarting tween is 0.25 into its second pass, the yoyo has come back from 1
    // to 0.75, and the endless one is in the middle of its third pass.
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    EXPECT_FLOAT_EQ(endless, 0.5f);
    EXPECT_EQ(steps, 1);
    Frames(14);  // 3 s
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FLOAT_EQ(yoyo, 1.0f);  // three passes: ends forward
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    Frames(800);
    // Still running when the test ends; TearDown drops it before it can write to the dead local.
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(endlessCompletes, 0);
    EXPECT_EQ(forever.CompletedLoops(), 206);  // 103 s of half-second passes
}

TEST_F(TweenTest, CallbacksDelayAndLateStartValue) {
    Transform& t = NewObject();
    std::vector<std::string> events;
    int updates = 0;
    Tween tween = Tweens::DOLocalMoveX(t, 10, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5f)
                      .OnStart([&] { events.push_back("start"); })
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    // 0.375 s, still inside the delay: neither the start callback nor the setter has run.
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(t.localPosition.x, 0.0f);
    t.localPosition.x = 6;  // moved during the delay: the tween starts from here
    Frames(2);              // 0.625: 0.125 into the tween
    // The start value is read when the delay is over: a quarter of the way from 6 to 10 is 7.
    EXPECT_FLOAT_EQ(t.localPosition.x, 7.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(t.localPosition.x, 10.0f);
    // A tween that ends by itself reports its kill too, after the completion.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 5);  // the start at 0.5 s, then four steps
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
    Transform& menu = NewObject("menu");
    Transform& cat = NewObject("cat");
    Tweens::DOLocalMoveX(menu, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DOLocalMoveX(cat, 1, 1).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(menu.localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(cat.localPosition.x, 0.0f);
    Time::SetTimeScale(0.5f);
    // Half a second of real time finishes the menu, while at half speed the cat gets only 0.25 s.
    Frames(4);
    EXPECT_FLOAT_EQ(menu.localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(cat.localPosition.x, 0.25f);
}

TEST_F(TweenTest, KillByTargetByIdAndIsTweening) {
    Transform& a = NewObject("a");
    Transform& b = NewObject("b");
    bool killed = false, completed = false;
    Tweens::DOLocalMoveX(a, 1, 1).OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
    Tweens::DOScale(a, 3.0f, 1).SetEase(Ease::Linear);
    Tweens::DOLocalMoveY(b, 1, 1).SetId("drop");
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_FALSE(Tweens::IsTweening(a.gameObject()));  // by target object, not by relation
    // Returns how many tweens were stopped: the move and the scale. The kill callback runs, the
    // completion does not.
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    // The move has the default ease, so its value is noted here rather than worked out.
    float frozen = a.localPosition.x;
    Frames(4);
    EXPECT_FLOAT_EQ(a.localPosition.x, frozen);

    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    EXPECT_EQ(Tweens::KillById("drop", true), 1);  // completing: jumps to the end
    EXPECT_FLOAT_EQ(b.localPosition.y, 1.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, KillingATargetStopsItsTweensInsideSequences) {
    Transform& ball = NewObject("ball");
    Transform& pet = NewObject("pet");
    Sequence s = Sequence::Create();
    s.Append(Tweens::DOLocalMoveX(pet, 1, 1).SetEase(Ease::Linear));
    s.Join(Tweens::DOLocalMoveX(ball, 1, 1).SetEase(Ease::Linear));
    Frames(4);
    EXPECT_TRUE(Tweens::IsTweening(&ball));
    // Only the ball's own tween counts and stops; the sequence holding it stays alive.
    EXPECT_EQ(Tweens::Kill(&ball), 1);
    EXPECT_FALSE(Tweens::IsTweening(&ball));
    Frames(4);
    EXPECT_FLOAT_EQ(ball.localPosition.x, 0.5f);  // stopped where it was
    EXPECT_FLOAT_EQ(pet.localPosition.x, 1.0f);   // the rest of the sequence went on
}

TEST_F(TweenTest, TweensDieQuietlyWithTheirTarget) {
    Transform& coin = NewObject("coin");
    int calls = 0;
    // The kill callback counts as well: when the target is destroyed even that one must stay
    // silent.
    Tweens::DOLocalMoveY(coin, 1, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; }).OnUpdate([&] {
        ++calls;
    });
    Transform& cat = NewObject("cat");
    Sequence s = Sequence::Create();
    s.Append(Tweens::DOLocalMoveX(cat, 1, 0.5f));
    s.AppendCallback([&] { calls += 100; });  // never reached
    Frames(2);
    // The updates of the first two frames were counted; from here on any call is one too many.
    calls = 0;
    Object::Destroy(coin.gameObject());
    Object::Destroy(cat.gameObject());
    // Two seconds, well past the end of both the move and the sequence had they lived on.
    Frames(16);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, PausePlayAndComplete) {
    Transform& t = NewObject();
    Tween tween = Tweens::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    Frames(2);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // Paused time is lost to the tween: it goes on from 0.25 afterwards instead of catching up.
    Frames(4);
    EXPECT_FLOAT_EQ(t.localPosition.x, 0.25f);
    Tweens::Play(&t);
    Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition.x, 0.5f);
    bool done = false;
    // A callback can still be attached to a tween under way; Complete() then calls it at once,
    // without waiting for a frame.
    tween.OnComplete([&] { done = true; });
    tween.Complete();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t.localPosition.x, 1.0f);
    EXPECT_FALSE(tween.IsActive());

    // An endless yoyo completes at its end value, also from a backward pass.
    Transform& bob = NewObject();
    Tween breathe = Tweens::DOScale(bob, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 0.625 s with passes of 0.5 s: the tween is on its way back when it is completed.
    Frames(5);
    breathe.Complete();
    ExpectNear(bob.localScale, glm::vec3(1.2f));
    EXPECT_FALSE(breathe.IsActive());

    Tween empty;
    empty.Kill();  // nothing happens on an empty handle
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
    std::vector<float> values;
    DOVirtual::Float(0, 1, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    int called = 0;
    DOVirtual::DelayedCall(0.5f, [&] { ++called; });
    Frames(3);
    EXPECT_EQ(called, 0);
    Frames(5);
    // One call per frame, with no call for the start value 0 and none after the end, though four
    // more frames have run.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, CustomCurveEase) {
    // Up and back down: the jump of the bounce game.
    float y = 0;
    // Both keys have value 0, with a slope of 4 leaving the first and -4 reaching the second. The
    // cubic between them is 4t(1 - t): 1 at half time, so y is 200 there, and 0 at the end, so the
    // tween finishes where it began and not at its end value.
    AnimationCurve hop({{0, 0, 0, 4}, {1, 0, -4, 0}});
    Tweens::To<float>([&] { return y; }, [&](const float& v) { y = v; }, 200.0f, 1).SetEase(hop);
    Frames(4);
    EXPECT_NEAR(y, 200.0f, 1e-3f);
    Frames(4);
    EXPECT_NEAR(y, 0.0f, 1e-3f);
}

TEST_F(TweenTest, TweenStartedFromACallbackRunsFromTheNextFrame) {
    Transform& t = NewObject();
    Tweens::DOLocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&t] {
        Tweens::DOLocalMoveY(t, 1, 0.25f).SetEase(Ease::Linear);
    });
    Frames(2);
    // The second tween was made during this frame; had it also been advanced in it, y would
    // already be 0.5.
    EXPECT_FLOAT_EQ(t.localPosition.y, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.localPosition.y, 0.5f);
}

}  // namespace
