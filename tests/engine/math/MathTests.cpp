/*
 * Checks curves and paths against values that can be worked out by hand. Bezier points are
 * compared with the formula, paths are walked both by parameter and by distance, and animation
 * curves are read between, on and outside their keys. The two ways of walking differ: the
 * parameter gives each segment an equal share of t, while distance follows the real length. Empty
 * and single-point inputs are covered as well, since they must give a plain value instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bezier.h"
#include "engine/math/CatmullRomPath.h"
#include "engine/math/LinearPath.h"

using namespace engine;

namespace {
// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(BezierTest, QuadraticPathLeavesOutTheStartAndEndsOnTheEnd) {
    glm::vec3 start{0, 0, 0}, control{1, 2, 0}, end{2, 0, 4};
    auto path = Bezier::Bezier2Path(start, control, end, 10);
    ASSERT_EQ(path.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        float t = i / 10.0f, u = 1 - t;
        // The list begins at t = 0.1, not 0, so the point for step i sits at index i - 1.
        ExpectNear(path[i - 1], u * u * start + 2 * t * u * control + t * t * end);
    }
    ExpectNear(path.back(), end);
    // The first point, at t = 0.1, is (0.2, 0.36, 0.04), about 0.41 from the start. A path that
    // included the start would give 0 here.
    EXPECT_GT(glm::length(path.front() - start), 0.1f);
    // Halfway the weights are 1/4, 1/2 and 1/4, which gives x = 0.5 + 0.5, y = 1 and z = 1.
    ExpectNear(Bezier::Bezier2(start, control, end, 0.5f), {1, 1, 1});
    // A count of zero or less gives an empty path, not a division by zero or a huge allocation.
    EXPECT_TRUE(Bezier::Bezier2Path(start, control, end, 0).empty());
    EXPECT_TRUE(Bezier::Bezier2Path(start, control, end, -3).empty());
}

TEST(BezierTest, CubicEndsOnItsEndPointsAndIsSymmetric) {
    glm::vec3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 1, 0}, p3{1, 0, 0};
    ExpectNear(Bezier::Bezier3(p0, p1, p2, p3, 0), p0);
    ExpectNear(Bezier::Bezier3(p0, p1, p2, p3, 1), p3);
    // The weights at the middle are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 +
    // 3/8 = 0.75.
    ExpectNear(Bezier::Bezier3(p0, p1, p2, p3, 0.5f), {0.5f, 0.75f, 0});
    auto path = Bezier::Bezier3Path(p0, p1, p2, p3, 4);
    ASSERT_EQ(path.size(), 4u);
    // Four points fall at t = 0.25, 0.5, 0.75 and 1, so index 1 is the middle.
    ExpectNear(path[1], {0.5f, 0.75f, 0});
    ExpectNear(path[3], p3);
}

TEST(PathTest, LinearPathWalksByDistanceAtConstantSpeed) {
    LinearPath path({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_FLOAT_EQ(path.Length(), 7.0f);
    ExpectNear(path.PointAtDistance(1.5f), {1.5f, 0, 0});
    // The first segment uses up 3 of the 5, which leaves 2 along the second: (3, 2, 0).
    ExpectNear(path.PointAtDistance(5.0f), {3, 2, 0});
    ExpectNear(path.PointAtDistance(-1.0f), {0, 0, 0});  // clamped
    ExpectNear(path.PointAtDistance(100.0f), {3, 4, 0});
    ExpectNear(path.TangentAtDistance(5.0f), {0, 1, 0});
    // Half the distance, 3.5, would lie past the corner at (3, 0.5, 0).
    ExpectNear(path.Position(0.5f), {3, 0, 0});  // by parameter: each segment half of t

    // Closing adds a third segment, from (2, 2, 0) back to the start, with length √8.
    LinearPath closed({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true);
    EXPECT_EQ(closed.SegmentCount(), 3);
    EXPECT_NEAR(closed.Length(), 4.0f + std::sqrt(8.0f), 1e-4f);
    ExpectNear(closed.Position(1.0f), {0, 0, 0});
}

TEST(PathTest, DegeneratePathsGiveTheirOnlyPointOrNothing) {
    LinearPath none;
    EXPECT_EQ(none.Length(), 0.0f);
    ExpectNear(none.PointAtDistance(1.0f), {0, 0, 0});
    CatmullRomPath one({{1, 2, 3}});
    EXPECT_EQ(one.SegmentCount(), 0);
    // With a single point there is no segment to work in, so t is ignored; the tangent is zero
    // because there is no direction to normalise.
    ExpectNear(one.Position(0.7f), {1, 2, 3});
    ExpectNear(one.Tangent(0.7f), {0, 0, 0});
}

TEST(PathTest, CatmullRomGoesThroughEveryPointSmoothly) {
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    CatmullRomPath path(points, false, 20);
    ASSERT_EQ(path.SegmentCount(), 3);
    // Three segments share t equally, so the points lie at 0, 1/3, 2/3 and 1.
    for (int i = 0; i < 4; ++i) ExpectNear(path.Position(i / 3.0f), points[i]);
    // Longer than the straight lines between the points, but not by much.
    float polyline = 3 * std::sqrt(2.0f);
    EXPECT_GT(path.Length(), polyline);
    EXPECT_LT(path.Length(), polyline * 1.3f);
    // At an inner point the tangent follows its neighbours: (p2 - p0) / 2.
    ExpectNear(path.Tangent(1 / 3.0f), glm::normalize(glm::vec3(1, 0, 0)));
    // Walking by distance reaches the end exactly.
    ExpectNear(path.PointAtDistance(path.Length()), points.back());
    // Orientation points +z along the tangent.
    glm::quat q = path.Orientation(1 / 3.0f);
    // The tangent at this point is +x, so the rotation has to carry +z onto +x.
    ExpectNear(q * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(PathTest, CatmullRomOnALineIsTheLineAndClosedPathsWrap) {
    // Two points have no outer neighbours to shape the curve, and it must still neither bend nor
    // overshoot.
    CatmullRomPath line({{0, 0, 0}, {10, 0, 0}}, false, 50);
    EXPECT_NEAR(line.Length(), 10.0f, 1e-3f);
    ExpectNear(line.PointAtDistance(2.5f), {2.5f, 0, 0}, 1e-2f);

    std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    CatmullRomPath loop(square, true, 20);
    // Closed, four points make four segments, so the last point is at t = 0.75 and t = 1 is back
    // at the first.
    EXPECT_EQ(loop.SegmentCount(), 4);
    ExpectNear(loop.Position(0.0f), square[0]);
    ExpectNear(loop.Position(0.75f), square[3]);
    ExpectNear(loop.Position(1.0f), square[0]);
    // Symmetric: the tangent at the start continues from the last point towards the second.
    ExpectNear(loop.Tangent(0.0f), glm::normalize(square[1] - square[3]));
}

TEST(AnimationCurveTest, EvaluatesBetweenKeysWithTheirTangents) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    // The arguments are start time, start value, end time and end value: a slope of 2, so 0.5
    // gives 1.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.0f), 4.0f);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t² − 2t³

    // A hump: up with slope 4 and down again.
    AnimationCurve hump({{0, 0, 0, 4}, {1, 0, -4, 0}});
    // In the middle each tangent adds an eighth of its slope: 4/8 + 4/8 = 1, although both keys
    // have the value 0.
    EXPECT_NEAR(hump.Evaluate(0.5f), 1.0f, 1e-6f);

    // An infinite tangent holds the value to the next key.
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 1, 0, inf}, {1, 3, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    // On the key itself its own value already holds, so the jump comes exactly at time 1.
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndEdgeCurvesAreSafe) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);
    AnimationCurve single({{2, 7, 0, 0}});
    EXPECT_EQ(single.Evaluate(-10.0f), 7.0f);

    AnimationCurve c;
    c.AddKey(1.0f, 10.0f);
    // The result is the index of the key after sorting: the earlier time goes in front of the key
    // already there.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), 1);  // same time replaces
    ASSERT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 5.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // Keys from (1, 0) to (3, 2), a straight line of slope 1.
    for (const Case& c : {Case{WrapMode::Clamp, 5.0f, 2.0f}, Case{WrapMode::Clamp, 0.0f, 0.0f},
                          Case{WrapMode::Loop, 3.5f, 0.5f}, Case{WrapMode::Loop, 0.5f, 1.5f},
                          Case{WrapMode::PingPong, 3.5f, 1.5f}, Case{WrapMode::PingPong, 5.5f, 0.5f},
                          Case{WrapMode::PingPong, 0.5f, 0.5f}}) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        // Both are set because times before 1 use the first mode and times after 3 the second.
        curve.preWrapMode = curve.postWrapMode = c.mode;
        // The keys span 2. Loop takes 3.5 back to 1.5 (value 0.5) and 0.5 on to 2.5 (value 1.5).
        // PingPong mirrors 3.5 to 2.5 (value 1.5) and 0.5 to 1.5 (value 0.5), while 5.5 has turned
        // round twice and lands on 1.5.
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}
