/*
 * Tests the seeded generator in two ways: exact values that must never drift, and statistical
 * checks over thousands of draws. The statistical tests also use fixed seeds, so a given
 * implementation passes or fails the same way on each run. The ranges have different ends, since
 * integers exclude the maximum while floats include it. Changing how many raw numbers a sample
 * consumes, or in what order, breaks the reference values.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Reference outputs of xoshiro128** seeded through splitmix64; any platform must reproduce them.
TEST(RandomTest, SequenceIsFixedPerSeed) {
    struct Case {
        uint32_t seed;
        uint32_t first[4];
    };
    // xoshiro never leaves an all-zero state, so seed 0 also shows that the seeding step spreads
    // it into a usable state.
    const Case cases[] = {
        {1, {0x650941bau, 0x54d30301u, 0x25d2f321u, 0x3fabdca9u}},
        {12345, {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u}},
        {0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(random.NextUInt(), expected) << "seed " << c.seed;
    }
}

TEST(RandomTest, SetSeedRestartsTheSequence) {
    Random a(7);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(a.NextUInt());
    a.SetSeed(7);
    for (uint32_t v : first) EXPECT_EQ(a.NextUInt(), v);
    Random b(8);
    // The sequence was already under way, so this also shows that reseeding works in the middle of
    // one.
    a.SetSeed(7);
    EXPECT_NE(a.NextUInt(), b.NextUInt());
}

TEST(RandomTest, IntRangeExcludesTheMaximum) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = random.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Six values, -3 to 2: all of them must turn up, and 3 must not.
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(4, 5), 4);
}

TEST(RandomTest, IntRangeReturnsTheMinimumWhenEmpty) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed bounds count as an empty range and give the first argument. They are not swapped.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, IntRangeSpanningAllIntsDoesNotOverflow) {
    Random random(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int. Computing it in
        // signed 32-bit arithmetic would overflow.
        int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntRangeIsEvenlySpread) {
    Random random(5);
    int counts[7] = {};
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) ++counts[random.Range(10, 17) - 10];
    // Each of the 7 values expects 70000 / 7 = 10000 hits, give or take 1000. Chance alone strays
    // by about 93, so a failure points to a real bias.
    for (int c : counts) EXPECT_NEAR(c, draws / 7, draws / 70);
}

TEST(RandomTest, ValueStaysWithinZeroAndOneAndReachesBoth) {
    Random random(9);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // These seeds draw the extreme 24-bit steps first: both ends are produced exactly.
    EXPECT_EQ(Random(19333426).value(), 1.0f);
    EXPECT_EQ(Random(3054910).value(), 0.0f);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random(19333426).Range(-2.5f, 7.25f), 7.25f);
    EXPECT_EQ(Random(3054910).Range(-2.5f, 7.25f), -2.5f);
    // With a draw of 1, min + (max - min) may round to a neighbour of 0.3f, so exact equality
    // checks that the upper end itself comes out.
    EXPECT_EQ(Random(19333426).Range(0.1f, 0.3f), 0.3f);
    Random random(4);
    for (int i = 0; i < 5000; ++i) {
        float v = random.Range(2.0f, 5.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        // Unlike the integer version, reversed float bounds still yield values between the two.
        float w = random.Range(5.0f, 2.0f);
        ASSERT_GE(w, 2.0f);
        ASSERT_LE(w, 5.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, InsideUnitSphereAndCircleFillTheirVolume) {
    Random random(21);
    float maxSphere = 0.0f, maxCircle = 0.0f;
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        Vector3 p = random.insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        maxSphere = std::max(maxSphere, p.magnitude());
        sum += p;
        Vector2 c = random.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        maxCircle = std::max(maxCircle, c.magnitude());
    }
    // About 3 percent of a ball's volume and 2 percent of a disc's area lie beyond radius 0.99, so
    // 5000 samples should reach it many times over.
    EXPECT_GT(maxSphere, 0.99f);
    EXPECT_GT(maxCircle, 0.99f);
    // The average of evenly spread points lies near the centre. A lopsided distribution would pull
    // it away.
    EXPECT_LT((sum / 5000.0f).magnitude(), 0.05f);
}

TEST(RandomTest, OnUnitSphereHasUnitLengthInEveryDirection) {
    Random random(22);
    int octants[8] = {};
    for (int i = 0; i < 4000; ++i) {
        Vector3 p = random.onUnitSphere();
        ASSERT_NEAR(p.magnitude(), 1.0f, 1e-5f);
        // Each positive coordinate adds its own bit, so (+, -, +) counts in octant 1 + 4 = 5. An
        // even spread puts about 500 of the 4000 points in each.
        ++octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)];
    }
    for (int n : octants) EXPECT_GT(n, 350);
}

// Samples draw their coordinates in x, y, z order whatever the compiler; the reference values pin that down.
TEST(RandomTest, SamplesAreFixedPerSeed) {
    Random random(1);
    EXPECT_EQ(random.insideUnitSphere(),
              Vector3(-0.21065503358840942f, -0.3373103737831116f, -0.7044998407363892f));
    EXPECT_EQ(random.insideUnitSphere(),
              Vector3(0.7591260671615601f, 0.2623244524002075f, 0.33107423782348633f));
    EXPECT_EQ(random.insideUnitSphere(),
              Vector3(0.2524775266647339f, -0.18684202432632446f, 0.4095726013183594f));
    random.SetSeed(1);
    // The first raw number of seed 1 is 0x650941ba, about 0.3947 of 2^32. It gives 10 + 10 *
    // 0.3947 = 13.947 here and 2 * 0.3947 - 1 = -0.211 as the first x above.
    EXPECT_EQ(random.Range(10.0f, 20.0f), 13.946724891662598f);
    EXPECT_EQ(random.Range(10.0f, 20.0f), 13.313447952270508f);
    EXPECT_EQ(random.Range(10.0f, 20.0f), 11.477500915527344f);
}

}  // namespace
}  // namespace engine
