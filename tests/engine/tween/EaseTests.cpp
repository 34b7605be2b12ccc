#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseFunction::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseFunction::Evaluate(ease, 1.0f), 1.0f) << e;
        // Continuous at the ends: just inside them the value is close (circ is steepest, as √t).
        EXPECT_NEAR(EaseFunction::Evaluate(ease, 1e-4f), 0.0f, 0.02f) << e;
        EXPECT_NEAR(EaseFunction::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.02f) << e;
    }
}

TEST(EaseTest, ShapesOfTheFamilies) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    for (const Case& c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f},
                          Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InCubic, 0.5f, 0.125f},
                          Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InOutQuad, 0.5f, 0.5f},
                          Case{Ease::InQuart, 0.5f, 0.0625f}, Case{Ease::OutQuint, 0.5f, 1 - 0.03125f},
                          Case{Ease::InSine, 0.5f, 1 - 0.70710678f}, Case{Ease::InExpo, 0.5f, 0.03125f},
                          Case{Ease::InCirc, 0.6f, 0.2f}, Case{Ease::OutBounce, 0.5f, 0.765625f}}) {
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
    // Back goes below 0 first (in) or past 1 (out); elastic swings past 1; bounce never leaves [0, 1].
    float minIn = 1, maxOut = 0, maxElastic = 0, bounceLow = 1, bounceHigh = 0;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        minIn = std::min(minIn, EaseFunction::Evaluate(Ease::InBack, t));
        maxOut = std::max(maxOut, EaseFunction::Evaluate(Ease::OutBack, t));
        maxElastic = std::max(maxElastic, EaseFunction::Evaluate(Ease::OutElastic, t));
        bounceLow = std::min(bounceLow, EaseFunction::Evaluate(Ease::InOutBounce, t));
        bounceHigh = std::max(bounceHigh, EaseFunction::Evaluate(Ease::InOutBounce, t));
    }
    EXPECT_LT(minIn, -0.09f);  // about −0.1 with the usual overshoot
    EXPECT_GT(maxOut, 1.09f);
    EXPECT_GT(maxElastic, 1.2f);
    EXPECT_GE(bounceLow, 0.0f);
    EXPECT_LE(bounceHigh, 1.0f);
    // A larger overshoot goes further.
    EXPECT_LT(EaseFunction::Evaluate(Ease::InBack, 0.3f, 3.0f), EaseFunction::Evaluate(Ease::InBack, 0.3f));
}

TEST(EaseTest, FlashBlinksAndEndsByTheParityOfItsFlashes) {
    // Three flashes by default: up, down, up.
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::Flash, 1 / 3.0f), 1.0f);
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::Flash, 2 / 3.0f), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::Flash, 1.0f), 1.0f);
    // Two flashes come back to the start.
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::InOutFlash, 1.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::InFlash, 0.0f, 2.0f), 0.0f);
    // In and out shape each blink.
    EXPECT_LT(EaseFunction::Evaluate(Ease::InFlash, 0.5f / 3), 0.5f);
    EXPECT_GT(EaseFunction::Evaluate(Ease::OutFlash, 0.5f / 3), 0.5f);
}
