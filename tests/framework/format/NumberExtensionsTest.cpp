/*
 * Tests of the number and time helpers, mostly at their edges: halves, negative input, zero steps,
 * reversed or empty ranges and values outside a range. The helpers are static, and the random ones
 * take their generator as an argument, so a fixed seed makes each run repeatable. Zero steps and
 * empty ranges are expected to give a defined result instead of a division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/math/Random.h"
#include "framework/format/NumberExtensions.h"
#include "framework/format/TimeUtils.h"

namespace {

using OrvexCore::Tools::NumberExtensions;
using OrvexCore::Tools::TimeUtils;

TEST(NumberExtensionsTest, RoundsToTheNearestStepWithHalvesToEven) {
    // 25 / 10 is 2.5, which goes to the even 2 and gives 20; 35 / 10 is 3.5, which goes to 4 and
    // gives 40.
    EXPECT_EQ(NumberExtensions::RoundToNearest(25, 10), 20);
    EXPECT_EQ(NumberExtensions::RoundToNearest(35, 10), 40);
    EXPECT_EQ(NumberExtensions::RoundToNearest(-26, 10), -30);
    EXPECT_FLOAT_EQ(NumberExtensions::RoundToNearest(0.75f, 0.5f), 1.0f);
    EXPECT_DOUBLE_EQ(NumberExtensions::RoundToNearest(1.25, 0.5), 1.0);
    EXPECT_EQ(NumberExtensions::RoundToNearestInt(17.0f, 5), 15);
    // A step of 0 returns the value unchanged.
    EXPECT_EQ(NumberExtensions::RoundToNearest(7, 0), 7);
}

TEST(NumberExtensionsTest, WrapsIntoTheLength) {
    // The built-in remainder would give -1 here; the result has to lie in 0 to 4.
    EXPECT_EQ(NumberExtensions::Repeat(-1, 5), 4);
    EXPECT_EQ(NumberExtensions::Repeat(7, 5), 2);
    EXPECT_EQ(NumberExtensions::Repeat(5, 5), 0);
    EXPECT_EQ(NumberExtensions::Repeat(3, 0), 0);
    // The value is first divided by the step and floored, then wrapped: 7.5 / 2 gives 3, which
    // wraps to 0 in a length of 3. Likewise -0.5 floors to -1 and wraps to 3 in a length of 4.
    EXPECT_EQ(NumberExtensions::Repeat(7.5f, 3, 2.0f), 0);
    EXPECT_EQ(NumberExtensions::Repeat(-0.5f, 4, 1.0f), 3);
    EXPECT_EQ(NumberExtensions::Repeat(1.0f, 4, 0.0f), 0);
}

TEST(NumberExtensionsTest, SignClampAndRanges) {
    // Zero counts as positive, so the result is never 0.
    EXPECT_EQ(NumberExtensions::Sign(0), 1);
    EXPECT_EQ(NumberExtensions::Sign(-3), -1);
    EXPECT_EQ(NumberExtensions::Sign(0.0f), 1.0f);
    EXPECT_EQ(NumberExtensions::Clamp(5, 0, 3), 3);
    // The lower bound wins when the range is upside down.
    EXPECT_EQ(NumberExtensions::Clamp(5, 7, 3), 7);
    EXPECT_EQ(NumberExtensions::Clamp(-1.0f, engine::Vector2(0, 2)), 0.0f);
    EXPECT_EQ(NumberExtensions::Clamp(4, std::pair{1, 3}), 3);
    // The two bounds may come in either order.
    EXPECT_TRUE(NumberExtensions::IsBetweenRange(2, 5, 1));
    EXPECT_FALSE(NumberExtensions::IsBetweenRange(0.5f, 1.0f, 5.0f));
    // MinClamp sets only a lower limit and MaxClamp only an upper one.
    EXPECT_EQ(NumberExtensions::MinClamp(2, 5), 5);
    EXPECT_EQ(NumberExtensions::MaxClamp(2.5, 1.0), 1.0);
    EXPECT_EQ(NumberExtensions::DistanceTo(-2, 3), 5);
    EXPECT_TRUE(NumberExtensions::ToBool(1));
    EXPECT_FALSE(NumberExtensions::ToBool(0));
    // Rounds down, not toward zero, which would give -1.
    EXPECT_EQ(NumberExtensions::FloorToInt(-1.5f, 10.0f), -2);
}

TEST(NumberExtensionsTest, RemapClampsToTheOutputRange) {
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(5, std::pair{0.0f, 10.0f}, std::pair{100.0f, 200.0f}), 150.0f);
    // 20 lies beyond the input range, so the result stops at the output's end instead of running
    // on to 300.
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(20, engine::Vector2(0, 10), engine::Vector2(100, 200)), 200.0f);
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(-1, 0, 10, 100, 200), 100.0f);
    // An input range of no width gives the start of the output range.
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(3, 3, 3, 100, 200), 100.0f);
}

TEST(NumberExtensionsTest, RandomRangesIncludeBothEnds) {
    engine::Random random(7);
    std::set<int> delta, fromNegative, from;
    // 2000 draws over at most five values make it very unlikely that one is missed, so the sets
    // below show that both ends can occur.
    for (int i = 0; i < 2000; ++i) {
        delta.insert(NumberExtensions::RandomDelta(10, 2, random));
        fromNegative.insert(NumberExtensions::RandomFromNegative(1, random));
        from.insert(NumberExtensions::RandomFrom(3, 5, random));
        const float f = NumberExtensions::RandomFromNegative(0.5f, random);
        ASSERT_TRUE(f >= -0.5f && f <= 0.5f);
    }
    EXPECT_EQ(delta, (std::set<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(fromNegative, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(from, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(NumberExtensions::RandomTo(4, 4, random), 4);
}

TEST(TimeUtilsTest, NiceTimeAndUnixSeconds) {
    // The fraction is cut: 125 s is 2 minutes and 5 seconds. Minutes are not turned into hours, so
    // 6000 s gives "100:00".
    EXPECT_EQ(TimeUtils::NiceTime(125.7f), "02:05");
    EXPECT_EQ(TimeUtils::NiceTime(5.0f), "00:05");
    EXPECT_EQ(TimeUtils::NiceTime(6000.0f), "100:00");

    using namespace std::chrono;
    EXPECT_EQ(TimeUtils::TotalSeconds(system_clock::time_point{}), 0);
    EXPECT_EQ(TimeUtils::TotalSeconds(system_clock::time_point{seconds(86400) + milliseconds(999)}), 86400);
    // Cut toward zero: -1.5 s gives -1, not -2.
    EXPECT_EQ(TimeUtils::TotalSeconds(system_clock::time_point{milliseconds(-1500)}), -1);
}

TEST(TimeUtilsTest, InverseSmoothTimeSpansMinusToPlusHalfPi) {
    const float halfPi = std::acos(-1.0f) / 2.0f;
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(0, 0, 10), -halfPi);
    // An absolute tolerance, because the relative one of EXPECT_FLOAT_EQ is far too tight around
    // 0.
    EXPECT_NEAR(TimeUtils::GetInverseSmoothTime(5, 0, 10), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(30, 0, 10), halfPi);
    // A range of no width gives the start value, even though 3 lies past its end.
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(3, 2, 2), -halfPi);
}

}  // namespace
