/*
 * Evaluates AnimationCurve at chosen times and compares the results with values worked out by hand
 * or from the cubic formula. The curves come from the factories, from key lists or from AddKey,
 * and the cases cover interpolation between keys, the constant value beyond the ends, and the keys
 * a curve refuses. LogCapture counts the warnings for keys containing NaN.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/events/Log.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, EaseInOutFollowsTheSmoothStepCubic) {
    AnimationCurve curve = AnimationCurve::EaseInOut(2.0f, 10.0f, 4.0f, -6.0f);
    for (float u : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        // With u = 0.25 the cubic gives 0.1875 - 0.03125 = 0.15625, so the expected value is 10 -
        // 16 * 0.15625 = 7.5.
        float expected = 10.0f + (-6.0f - 10.0f) * (3 * u * u - 2 * u * u * u);
        EXPECT_NEAR(curve.Evaluate(2.0f + 2.0f * u), expected, 1e-5f) << "u = " << u;
    }
    EXPECT_EQ(curve.Evaluate(2.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(4.0f), -6.0f);
}

TEST(AnimationCurveTest, ValuesAreConstantBeyondTheEnds) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    EXPECT_EQ(curve.Evaluate(-100.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(-0.001f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.001f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1e9f), 3.0f);
    // NaN lies neither before nor after a key; the rule is that it reads as the first value.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurveTest, LinearIsAStraightLine) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, -2.0f, 5.0f, 6.0f);
    // The slope is (6 + 2) / (5 - 1) = 2, which is the factor in the expected value.
    for (float t : {1.0f, 1.5f, 2.0f, 3.3f, 4.9f, 5.0f})
        EXPECT_NEAR(curve.Evaluate(t), -2.0f + 2.0f * (t - 1.0f), 1e-5f);
}

TEST(AnimationCurveTest, HermiteSegmentUsesTheTangentsAsSlopes) {
    // At the midpoint of a Hermite segment the value is (v0 + v1) / 2 + span * (m0 - m1) / 8.
    AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.0f, 2.0f), Keyframe(2.0f, 3.0f, -1.0f, 0.0f)});
    // The last two Keyframe arguments are the incoming and outgoing tangents, so this segment uses
    // 2 from the first key and -1 from the second: 2 + 2 * 3 / 8 = 2.75.
    EXPECT_NEAR(curve.Evaluate(1.0f), 2.0f + 2.0f * 3.0f / 8.0f, 1e-5f);
    // Small enough for the difference quotient at each end to come close to the tangent, within
    // the 1e-2 allowed.
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0.0f)) / h, 2.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(2.0f) - curve.Evaluate(2.0f - h)) / h, -1.0f, 1e-2f);
}

TEST(AnimationCurveTest, ThreeKeysUseTheSegmentAroundTheTime) {
    // Given out of order on purpose. Halfway between two keys without tangents the value is their
    // mean, 5 between 0 and 10, and 7.5 between 10 and 5.
    AnimationCurve curve({Keyframe(2.0f, 5.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f)});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].time, 1.0f) << "keys are sorted by time";
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 7.5f, 1e-5f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite outgoing tangent makes a step: the value stays 1 until the time of the next key
    // and is 4 exactly there.
    AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 4.0f)});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 4.0f);
}

TEST(AnimationCurveTest, ConstantEmptyAndSingleKeyCurves) {
    AnimationCurve constant = AnimationCurve::Constant(0.0f, 3.0f, 7.5f);
    for (float t : {-1.0f, 0.0f, 1.2f, 3.0f, 9.0f}) EXPECT_EQ(constant.Evaluate(t), 7.5f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single({Keyframe(2.0f, -4.0f)});
    EXPECT_EQ(single.Evaluate(0.0f), -4.0f);
    EXPECT_EQ(single.Evaluate(5.0f), -4.0f);
}

TEST(AnimationCurveTest, ZeroLengthEaseJumpsToTheEndValue) {
    // Both ends share time 1, so there is no span to divide by: earlier times give the start
    // value, and time 1 or later the end value.
    AnimationCurve curve = AnimationCurve::EaseInOut(1.0f, 0.0f, 1.0f, 5.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 0.0f, 1.0f, 5.0f).Evaluate(2.0f), 5.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsKeysSortedAndRefusesDuplicates) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 1);
    // AddKey returns the index where the key landed: time 2 goes between 1 and 3, and time 0 then
    // goes to the front.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 1);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    // A key at a time already taken returns -1 and leaves the old key alone; the loop below still
    // finds 20 at index 2, not 99.
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 99.0f)), -1);
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve[i].value, 10.0f * static_cast<float>(i));
    curve.RemoveKey(1);
    // Indices outside the list are ignored, so just one key is gone afterwards.
    curve.RemoveKey(10);
    curve.RemoveKey(-1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 2.0f);
}

TEST(AnimationCurveTest, KeysThatAreNotNumbersAreRefusedWithAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    AnimationCurve curve({Keyframe(0.0f, 1.0f), Keyframe(nan, 2.0f), Keyframe(1.0f, nan)});
    EXPECT_EQ(curve.length(), 1);
    EXPECT_EQ(curve.AddKey(nan, 0.0f), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 1.0f, nan, 0.0f)), -1);
    // Four keys are refused, two in the constructor and two by AddKey, yet three warnings are
    // expected, so the count is not one per key.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(curve.Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace engine
