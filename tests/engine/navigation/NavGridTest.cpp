/*
 * Tests the walkable grid of a single floor: how it is built from floor areas and obstacle boxes,
 * and how it answers line-of-sight and nearest-point queries. Most tests build a 5 by 5 room with
 * quarter-unit cells. A cell is judged by its centre, so the expected indices follow from
 * comparing centres with edges widened by the margin. The diagonal test fills a small grid by hand
 * to control single cells.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavGrid.h"

namespace engine {
namespace {

constexpr float kCell = 0.25f;
constexpr float kMargin = 0.3f;

// Gives 20 by 20 cells. An area lists its floor height, then minimum x and z, then maximum x and
// z.
NavGrid Room(const std::vector<ObstacleBox>& obstacles = {}) {
    return NavGrid::Build(0.0f, {{0.0f, 0.0f, 0.0f, 5.0f, 5.0f}}, obstacles, kCell, kMargin, 2.0f, 0.2f);
}

TEST(NavGridTest, KeepsTheMarginFromOuterEdgesButNotFromSeamsBetweenAreas) {
    NavGrid grid = NavGrid::Build(0.0f, {{0.0f, 0.0f, 0.0f, 5.0f, 5.0f}, {0.0f, 5.0f, 0.0f, 10.0f, 5.0f}}, {},
                                  kCell, kMargin, 2.0f, 0.2f);
    ASSERT_EQ(grid.width(), 40);
    ASSERT_EQ(grid.depth(), 20);
    // Cell 0 has its centre at 0.125, inside the 0.3 margin, while cell 1 at 0.375 clears it. One
    // cell is lost on each side, which leaves 38 by 18.
    EXPECT_FALSE(grid.IsWalkable(0, 10));
    EXPECT_TRUE(grid.IsWalkable(1, 10));
    EXPECT_FALSE(grid.IsWalkable(39, 10));
    EXPECT_TRUE(grid.IsWalkable(38, 10));
    EXPECT_FALSE(grid.IsWalkable(10, 0));
    // Cells 19 and 20 have centres at 4.875 and 5.125, both within 0.3 of the seam at x = 5. They
    // stay walkable because the floor continues there.
    EXPECT_TRUE(grid.IsWalkable(19, 10));
    EXPECT_TRUE(grid.IsWalkable(20, 10));
    EXPECT_EQ(grid.WalkableCount(), 38 * 18);
}

TEST(NavGridTest, ObstaclesBlockTheirCellsAndTheMarginAroundThem) {
    NavGrid grid = Room({{{2.0f, 0.0f, 2.0f}, {3.0f, 1.0f, 3.0f}}});
    // Cell centres lie at 0.125 + 0.25 i; the blocked span is (1.7, 3.3).
    EXPECT_TRUE(grid.IsWalkable(6, 10));
    // Cell 6 has its centre at 1.625 and is free, 7 at 1.875 is blocked. On the far side 12 at
    // 3.125 is blocked and 13 at 3.375 is free.
    EXPECT_FALSE(grid.IsWalkable(7, 10));
    EXPECT_FALSE(grid.IsWalkable(12, 10));
    EXPECT_TRUE(grid.IsWalkable(13, 10));
    EXPECT_FALSE(grid.IsWalkable(10, 7));
    EXPECT_TRUE(grid.IsWalkable(10, 6));
}

TEST(NavGridTest, OnlyObstaclesInTheAgentsColumnBlock) {
    struct Case {
        const char* what;
        float bottom;
        float top;
        bool blocks;
    };
    // A box counts when it overlaps the space between step height, 0.2, and head height, 2.0,
    // above the floor.
    const Case cases[] = {
        {"a crate on the floor", 0.0f, 1.0f, true},
        {"a rug lower than a step", 0.0f, 0.1f, false},
        {"a lamp above the head", 2.5f, 3.0f, false},
        {"furniture of the storey below", -4.0f, -3.0f, false},
        {"a pillar through the floor", -1.0f, 5.0f, true},
    };
    for (const Case& c : cases) {
        NavGrid grid = Room({{{2.0f, c.bottom, 2.0f}, {3.0f, c.top, 3.0f}}});
        EXPECT_EQ(grid.IsWalkableAt({2.5f, 0.0f, 2.5f}), !c.blocks) << c.what;
    }
}

TEST(NavGridTest, LineOfSightStaysOnWalkableCells) {
    NavGrid grid = Room({{{2.0f, 0.0f, 2.0f}, {3.0f, 1.0f, 3.0f}}});
    EXPECT_TRUE(grid.LineOfSight({0.5f, 0, 0.5f}, {4.5f, 0, 1.0f}));
    EXPECT_FALSE(grid.LineOfSight({0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}));
    EXPECT_FALSE(grid.LineOfSight({0.5f, 0, 0.5f}, {6.0f, 0, 0.5f})) << "the end lies off the grid";
    EXPECT_FALSE(grid.LineOfSight({2.5f, 0, 2.5f}, {0.5f, 0, 0.5f})) << "the start is blocked";
    EXPECT_TRUE(grid.LineOfSight({1.0f, 0, 1.0f}, {1.0f, 0, 1.0f}));
}

TEST(NavGridTest, LineOfSightDoesNotSlipBetweenDiagonalNeighbours) {
    NavGrid grid(0.0f, 0.0f, 0.0f, 4, 4, 1.0f);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) grid.SetWalkable(x, z, true);
    grid.SetWalkable(2, 1, false);
    grid.SetWalkable(1, 2, false);
    // The line passes exactly through the corner (2, 2), where the two blocked cells touch.
    // Stepping straight from cell (1, 1) to (2, 2) would miss both.
    EXPECT_FALSE(grid.LineOfSight({1.5f, 0, 1.5f}, {2.5f, 0, 2.5f}));
    EXPECT_TRUE(grid.LineOfSight({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}));
    // At x = 2 this line is at z = 1.93, so it clips the blocked cell (2, 1) just before reaching
    // (2, 2).
    EXPECT_FALSE(grid.LineOfSight({1.2f, 0, 1.5f}, {2.5f, 0, 2.2f}));
}

TEST(NavGridTest, NearestWalkableFindsTheClosestCellWithinReach) {
    NavGrid grid = Room({{{2.0f, 0.0f, 2.0f}, {3.0f, 1.0f, 3.0f}}});
    auto inside = grid.NearestWalkable({2.5f, 0.4f, 2.1f}, 2.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_TRUE(grid.IsWalkableAt(*inside));
    EXPECT_FLOAT_EQ(inside->y, 0.0f);
    // The answer is the nearest point of the chosen cell, not its centre, so x stays at 2.5.
    EXPECT_NEAR(inside->x, 2.5f, 1e-3f);
    EXPECT_NEAR(inside->z, 1.75f, 1e-3f) << "the walkable row below the box starts at 1.75";

    // The blocked cells span 1.75 to 3.25, so free ground is 0.75 away from the middle, beyond the
    // reach of 0.5.
    EXPECT_FALSE(grid.NearestWalkable({2.5f, 0.0f, 2.5f}, 0.5f).has_value());

    // A point already on walkable ground is returned even with zero reach. Its height is set to
    // the floor's.
    auto open = grid.NearestWalkable({1.1f, 0.3f, 4.2f}, 0.0f);
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(*open, Vector3(1.1f, 0.0f, 4.2f));

    // The filter accepts columns from 9 on. Column 9 starts at 9 * 0.25 = 2.25, which is 1.15 away
    // and within reach.
    auto refused = grid.NearestWalkable({1.1f, 0.0f, 4.2f}, 1.5f,
                                        [&](int index) { return grid.CellOfIndex(index).x > 8; });
    ASSERT_TRUE(refused.has_value());
    EXPECT_NEAR(refused->x, 2.25f, 1e-3f);
}

}  // namespace
}  // namespace engine
