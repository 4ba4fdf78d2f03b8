/*
 * Pins down the easing curves by value: their end points, sampled points between them, the
 * optional shape parameters and the conversion between names and enum values. The evaluation tests
 * go through Easing::Evaluate, so a changed constant or formula shows up as a number off its
 * expected value.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number from 0 through InOutBounce, so a curve placed after that one would
    // not be covered here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << Easing::Name(ease);
    }
}

TEST(EaseTest, MidpointsMatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most InOut curves are sampled at a quarter or three quarters, since symmetry puts their
    // midpoint at 0.5 whatever the formula. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. Back and
    // Elastic entries lie below 0 or above 1 because those curves overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, OvershootAndAmplitudeAreAdjustable) {
    // Without overshoot OutBack becomes a plain cubic: 1 - 0.5^3 = 0.875, the same as OutCubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.5f));
    // Passing 1.70158 must match leaving the argument out, which fixes the default overshoot.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 1.70158f), Easing::Evaluate(Ease::OutBack, 0.5f),
                1e-7f);
    // Amplitude 1 and period 0.3 give the value that the table above expects from OutElastic
    // without arguments.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.3f), 1.015625f, 1e-5f);
}

TEST(EaseTest, NamesReadInTheUsualSpellings) {
    // Letter case, hyphens and underscores do not matter when reading a name, while an unknown one
    // yields an empty optional.
    EXPECT_EQ(Easing::FromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(Easing::FromName("out-back"), Ease::OutBack);
    EXPECT_EQ(Easing::FromName("IN_OUT_QUAD"), Ease::InOutQuad);
    EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
    EXPECT_FALSE(Easing::FromName("wobble").has_value());
    EXPECT_STREQ(Easing::Name(Ease::InOutElastic), "InOutElastic");
}

}  // namespace
}  // namespace engine
