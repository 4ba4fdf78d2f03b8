/*
 * Checks the box arithmetic of Bounds on small boxes whose corners can be worked out by hand. A
 * box is built from its centre and full size but keeps half sizes in extents, and min and max
 * follow from those. Growing, containment, overlap and distance are then tested against these
 * corners, with the faces counted as part of the box.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

TEST(BoundsTest, CentreAndSizeGiveMinMaxAndBack) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    // Exact equality works here because halving and adding such small whole numbers loses nothing
    // in a float.
    EXPECT_EQ(Bounds::FromMinMax({0, 0, 0}, {2, 4, 6}), b);
}

TEST(BoundsTest, EncapsulateGrowsOnlyWhereNeeded) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b, Bounds({0, 0, 0}, {2, 2, 2}));
    // Only the sides the point lies beyond move: max x goes from 1 to 3 and min y from -1 to -2.
    b.Encapsulate(Vector3(3, -2, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans z from 9 to 11 and lies within the others, so only max z changes.
    b.Encapsulate(Bounds({0, 0, 10}, {1, 1, 2}));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 11));
}

TEST(BoundsTest, ContainsIncludesTheFaces) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({-1, 0.5f, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_FALSE(b.Contains({0, -1.01f, 0}));
    EXPECT_FALSE(b.Contains({0, 0, 5}));
}

TEST(BoundsTest, IntersectsNeedsOverlapOnEveryAxis) {
    Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds({1.5f, 1.5f, 1.5f}, {2, 2, 2})));
    // The second box starts at x = 1, exactly where the first ends.
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))) << "touching faces";
    EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}))) << "inside";
    EXPECT_FALSE(a.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(a.Intersects(Bounds({0, 0, -3}, {2, 2, 2})));
    // Both x and y overlap, but z runs from 2.5 to 4.5 while the first box ends at 1.
    EXPECT_FALSE(a.Intersects(Bounds({1.5f, 1.5f, 3.5f}, {2, 2, 2}))) << "apart on z alone";
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({0.5f, -0.5f, 0.2f}), Vector3(0.5f, -0.5f, 0.2f));
    EXPECT_EQ(b.SqrDistance({0.5f, -0.5f, 0.2f}), 0.0f);
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, 0}), Vector3(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 0.5f, 0}), 16.0f);
    // Each axis is clamped on its own, giving offsets of 2, 3 and 1 and so the squared distance 4
    // + 9 + 1.
    EXPECT_EQ(b.ClosestPoint({-3, 4, 2}), Vector3(-1, 1, 1));
    EXPECT_FLOAT_EQ(b.SqrDistance({-3, 4, 2}), 4.0f + 9.0f + 1.0f);
}

TEST(BoundsTest, ExpandAddsToTheSize) {
    Bounds b({1, 1, 1}, {2, 2, 2});
    // The amount is added to the full size, not to each side, so 2 becomes 3 about the same
    // centre.
    b.Expand(1.0f);
    EXPECT_EQ(b.size(), Vector3(3, 3, 3));
    EXPECT_EQ(b.center, Vector3(1, 1, 1));
    // A negative component shrinks its axis, here z from 3 to 2.
    b.Expand(Vector3(1, 0, -1));
    EXPECT_EQ(b.size(), Vector3(4, 3, 2));
}

}  // namespace
}  // namespace engine
