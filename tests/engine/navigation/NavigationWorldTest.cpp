/*
 * Drives a navigation world directly, without an engine: tests add floors, obstacles and links,
 * ask for paths and check their corners, status and length, mostly against values worked out by
 * hand. The fixture starts each of its tests with one 20 m square floor at height 0 and offers a
 * maze and a closed room as ready layouts. The random test builds its own worlds instead and
 * judges their paths by a separate search over the same grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "engine/events/Log.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

// Length of the shortest eight-way walk between two cell centres, diagonals only past two free side
// cells; negative when there is none.
float ShortestGridWalk(const NavGrid& grid, NavCell from, NavCell to) {
    // Dijkstra's search: `best` holds the shortest walk known so far to each cell, and infinity
    // marks a cell not reached yet.
    std::vector<float> best(static_cast<std::size_t>(grid.cellCount()), INFINITY);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    best[grid.Index(from.x, from.z)] = 0.0f;
    open.push({0.0f, grid.Index(from.x, from.z)});
    while (!open.empty()) {
        auto [g, index] = open.top();
        open.pop();
        // A cell is pushed again whenever a shorter walk to it turns up, so an entry longer than
        // `best` is outdated.
        if (g > best[index]) continue;
        NavCell c = grid.CellOfIndex(index);
        // Entries leave the queue shortest first and no step has a negative length, so the first
        // arrival at the target is final. Equal ends give 0, which is why callers must test for a
        // negative result and not for zero.
        if (c == to) return g;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !grid.IsWalkable(c.x + dx, c.z + dz)) continue;
                if (dx != 0 && dz != 0 &&
                    (!grid.IsWalkable(c.x + dx, c.z) || !grid.IsWalkable(c.x, c.z + dz)))
                    continue;
                float step = grid.cellSize() * (dx != 0 && dz != 0 ? std::sqrt(2.0f) : 1.0f);
                int next = grid.Index(c.x + dx, c.z + dz);
                if (g + step < best[next]) {
                    best[next] = g + step;
                    open.push({g + step, next});
                }
            }
        }
    }
    return -1.0f;
}

// Stands on the ground and ends at 2.5 m, below the upper floors that tests put at 4 m.
ObstacleBox Wall(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0.0f, minZ}, {maxX, 2.5f, maxZ}};
}

struct NavigationWorldTest : ::testing::Test {
    NavigationWorld world;
    NavPath path;

    NavigationWorldTest() { world.AddFloorArea({0.0f, 0.0f, 0.0f, 20.0f, 20.0f}); }

    // Every corner is walkable and every level leg of the walk keeps to walkable cells.
    void ExpectWalkable(const NavPath& walk) {
        // A failed ASSERT leaves only this helper, not the calling test; here it keeps an empty
        // path from passing the loop unchecked.
        ASSERT_GE(walk.corners.size(), 2u);
        for (std::size_t i = 0; i < walk.corners.size(); ++i) {
            EXPECT_TRUE(world.IsWalkable(walk.corners[i])) << "corner " << i;
            // A leg that changes height is a link crossing, where sight along a single floor does
            // not apply.
            if (i > 0 && walk.corners[i].y == walk.corners[i - 1].y) {
                EXPECT_TRUE(world.LineOfSight(walk.corners[i - 1], walk.corners[i])) << "leg " << i;
            }
        }
    }

    // Walls across the floor with the gap at alternate ends, so that the walk winds from bottom to top.
    void BuildMaze() {
        // Walls stand at z 3, 6 and so on up to 18. Even ones leave x 17 to 20 open and odd ones x
        // 0 to 3, so each wall sends the walk back across the floor.
        for (int i = 0; i < 6; ++i) {
            float z = 3.0f + 3.0f * static_cast<float>(i);
            world.AddObstacle(i % 2 == 0 ? Wall(0.0f, z - 0.1f, 17.0f, z + 0.1f)
                                         : Wall(3.0f, z - 0.1f, 20.0f, z + 0.1f));
        }
    }

    // A closed room with thin walls around [14, 18] x [14, 18].
    void BuildClosedRoom() {
        // The four walls overlap at the corners, so the ring has no gap.
        world.AddObstacle(Wall(13.9f, 13.9f, 14.1f, 18.1f));
        world.AddObstacle(Wall(17.9f, 13.9f, 18.1f, 18.1f));
        world.AddObstacle(Wall(13.9f, 13.9f, 18.1f, 14.1f));
        world.AddObstacle(Wall(13.9f, 17.9f, 18.1f, 18.1f));
    }
};

TEST_F(NavigationWorldTest, OpenGroundIsCrossedInOneStraightLeg) {
    ASSERT_TRUE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {18.0f, 0.0f, 7.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_EQ(path.corners.front(), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(path.corners.back(), Vector3(18.0f, 0.0f, 7.0f));
}

TEST_F(NavigationWorldTest, PathGoesAroundAWallThroughItsGap) {
    // The wall fills z 0 to 15 of the 20 m floor, so only the strip beyond z 15 is open.
    world.AddObstacle(Wall(9.0f, 0.0f, 11.0f, 15.0f));
    ASSERT_TRUE(world.CalculatePath({5.0f, 0.0f, 5.0f}, {15.0f, 0.0f, 5.0f}, path));
    ExpectWalkable(path);
    bool throughGap = false;
    for (Vector3 c : path.corners) throughGap = throughGap || c.z > 15.0f;
    EXPECT_TRUE(throughGap);
    // Around the wall's end with the agent's clearance: about 24.5 m.
    EXPECT_GT(path.Length(), 24.0f);
    // Touching the wall's corners would take 10.77 + 2 + 10.77 = 23.54 m, so the lower bound of 24
    // fails if the clearance is lost.
    EXPECT_LT(path.Length(), 25.5f);
}

TEST_F(NavigationWorldTest, SmoothingLeavesOnlyTheCornerAroundTheObstacle) {
    world.AddObstacle(Wall(8.0f, 5.0f, 10.0f, 9.0f));
    // The straight line would enter the box at x 8, z 6 and leave it at x 10, z 7, so one bend is
    // needed: start, bend and end make three corners.
    const Vector3 from{2.0f, 0.0f, 3.0f}, to{18.0f, 0.0f, 11.0f};
    ASSERT_TRUE(world.CalculatePath(from, to, path));
    ExpectWalkable(path);
    EXPECT_EQ(path.corners.size(), 3u);
    // Around the obstacle's near corner with the clearance it is about 18.4 m; eight-way grid steps alone
    // cannot make it in less than 19.3 m.
    EXPECT_LT(path.Length(), 18.7f);
}

TEST(NavigationWorldSearchTest, FindsAWalkExactlyWhenOneExistsAndNoLongerThanTheShortest) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spot(0.0f, 15.0f), size(0.2f, 2.5f);
    int compared = 0, refused = 0;
    for (int floorIndex = 0; floorIndex < 12; ++floorIndex) {
        NavigationWorld world;
        NavSettings coarse;
        coarse.cellSize = 0.5f;
        coarse.agentRadius = 0.2f;
        world.SetSettings(coarse);
        world.AddFloorArea({0.0f, 0.0f, 0.0f, 15.0f, 15.0f});
        for (int i = 0; i < 45; ++i) {
            float x = spot(random), z = spot(random);
            world.AddObstacle({{x, 0.0f, z}, {x + size(random), 1.0f, z + size(random)}});
        }
        // Taken after the last obstacle, and nothing changes the world afterwards, so the
        // reference search and the path queries work on the same ground.
        const NavGrid& grid = world.mesh().floor(0);
        for (int query = 0; query < 40; ++query) {
            NavCell a = grid.CellAt(spot(random), spot(random)), b = grid.CellAt(spot(random), spot(random));
            // Blocked ends are skipped because a path query may move its destination to nearby
            // ground, and the two lengths would then belong to different walks.
            if (!grid.IsWalkable(a.x, a.z) || !grid.IsWalkable(b.x, b.z)) continue;
            Vector3 from = grid.CellCenter(a.x, a.z), to = grid.CellCenter(b.x, b.z);
            float shortest = ShortestGridWalk(grid, a, b);
            NavPath path;
            bool found = world.CalculatePath(from, to, path);
            ASSERT_EQ(found, shortest >= 0.0f) << "floor " << floorIndex << " query " << query;
            if (!found) {
                ++refused;
                continue;
            }
            ++compared;
            // Smoothed legs can run at any angle while the reference turns in steps of 45 degrees,
            // so the path may be shorter but not longer.
            EXPECT_LE(path.Length(), shortest + 1e-3f) << "floor " << floorIndex << " query " << query;
            for (std::size_t i = 1; i < path.corners.size(); ++i)
                EXPECT_TRUE(grid.LineOfSight(path.corners[i - 1], path.corners[i]));
        }
    }
    // Of at most 480 queries more than 120 must be compared, so that skipped ends cannot leave the
    // test nearly empty.
    EXPECT_GT(compared, 120);
    EXPECT_GT(refused, 0) << "some floors should have closed pockets";
}

TEST_F(NavigationWorldTest, LinksCarryPathsToAnotherFloorBothWays) {
    world.AddFloorArea({4.0f, 0.0f, 0.0f, 10.0f, 10.0f});
    int stairs = world.AddLink({{9.0f, 0.0f, 2.0f}, {9.0f, 4.0f, 8.0f}});
    const Vector3 ground{1.0f, 0.0f, 1.0f}, upstairs{1.0f, 4.0f, 9.0f};

    ASSERT_TRUE(world.CalculatePath(ground, upstairs, path));
    ExpectWalkable(path);
    EXPECT_EQ(path.corners.front(), ground);
    EXPECT_EQ(path.corners.back(), upstairs);
    // Start, the two link ends and the destination: the walk on either floor is open and needs no
    // bend of its own.
    ASSERT_EQ(path.corners.size(), 4u);
    EXPECT_EQ(path.corners[1], Vector3(9.0f, 0.0f, 2.0f));
    EXPECT_EQ(path.corners[2], Vector3(9.0f, 4.0f, 8.0f));

    ASSERT_TRUE(world.CalculatePath(upstairs, ground, path));
    ASSERT_EQ(path.corners.size(), 4u);
    EXPECT_EQ(path.corners[1], Vector3(9.0f, 4.0f, 8.0f));

    // The link is the only join between the floors, so the same query must fail once it is gone.
    world.RemoveLink(stairs);
    EXPECT_FALSE(world.CalculatePath(ground, upstairs, path));
    EXPECT_EQ(path.status, NavPathStatus::Unreachable);
}

TEST_F(NavigationWorldTest, UnreachableDestinationIsRefusedWithoutSearching) {
    BuildClosedRoom();
    EXPECT_FALSE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {16.0f, 0.0f, 16.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Unreachable);
    // Zero expanded nodes shows that the refusal came before any search.
    EXPECT_EQ(path.expandedNodes, 0);
    EXPECT_TRUE(path.corners.empty());
    // Just inside the wall, with open ground a metre away outside it: still refused, not moved outside.
    EXPECT_FALSE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {14.6f, 0.0f, 16.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Unreachable);

    // This point is 40 m past the floor's edge on both axes. Having no ground to stand for it
    // counts as Invalid, apart from ground that exists but cannot be reached.
    EXPECT_FALSE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {60.0f, 0.0f, 60.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_FALSE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {NAN, 0.0f, 1.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
}

TEST_F(NavigationWorldTest, SearchGivesUpAtTheNodeCap) {
    BuildMaze();
    const Vector3 from{1.0f, 0.0f, 1.0f}, to{1.0f, 0.0f, 19.5f};
    ASSERT_TRUE(world.CalculatePath(from, to, path));
    ExpectWalkable(path);
    // The first leg runs from x 1 to the gap past x 17, at least 16 m, and five crossings of at
    // least 14 m follow: 86 m even before the steps in z.
    EXPECT_GT(path.Length(), 6 * 14.0f);
    const int needed = path.expandedNodes;
    // At least 6 nodes make the halved cap 3 or more. A cap of 0 would be replaced by the default,
    // and the second search would then succeed.
    ASSERT_GT(needed, 5);

    NavSettings capped = world.settings();
    capped.maxExpandedNodes = needed / 2;
    world.SetSettings(capped);
    EXPECT_FALSE(world.CalculatePath(from, to, path));
    EXPECT_EQ(path.status, NavPathStatus::SearchLimitReached);
    EXPECT_EQ(path.expandedNodes, needed / 2);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationWorldTest, DestinationOffTheGroundSnapsToGroundTheStartReaches) {
    BuildClosedRoom();
    // Inside the room's west wall, a little nearer the closed inside than the open outside.
    const Vector3 inWall{14.05f, 0.0f, 16.0f};
    // By distance alone the inside wins, since 14.05 is just past the wall's middle at x 14.
    auto nearest = world.SamplePosition(inWall, 2.0f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_GT(nearest->x, 14.0f);

    ASSERT_TRUE(world.CalculatePath({1.0f, 0.0f, 16.0f}, inWall, path));
    // For a path the start counts too: the end lands west of the wall's outer face at x 13.9, with
    // clearance, although the inside is nearer.
    EXPECT_LT(path.corners.back().x, 13.6f);
    EXPECT_NEAR(path.corners.back().z, 16.0f, 1e-3f);
}

TEST_F(NavigationWorldTest, SamplePositionPicksTheNearestFloorWithinReach) {
    world.AddFloorArea({4.0f, 0.0f, 0.0f, 10.0f, 10.0f});
    // The upper floor is 0.5 m away and the ground 3.5 m, so only the upper one is within reach;
    // the point moves in height alone.
    auto upper = world.SamplePosition({5.0f, 3.5f, 5.0f}, 1.0f);
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(*upper, Vector3(5.0f, 4.0f, 5.0f));
    // Height 2 is 2 m from both floors, and x 25 in the next check is 5 m past the edge, both
    // beyond the reach of 1 m.
    EXPECT_FALSE(world.SamplePosition({5.0f, 2.0f, 5.0f}, 1.0f).has_value());
    EXPECT_FALSE(world.SamplePosition({25.0f, 0.0f, 5.0f}, 1.0f).has_value());
}

TEST_F(NavigationWorldTest, ChangesToTheGroundReachTheNextQuery) {
    const Vector3 from{2.0f, 0.0f, 10.0f}, to{18.0f, 0.0f, 10.0f};
    ASSERT_TRUE(world.CalculatePath(from, to, path));
    EXPECT_EQ(path.corners.size(), 2u);
    const auto before = world.version();

    // The crate lies across the straight line at z 10, so a path from outdated ground would still
    // have two corners.
    int crate = world.AddObstacle(Wall(9.0f, 8.0f, 11.0f, 12.0f));
    EXPECT_NE(world.version(), before);
    ASSERT_TRUE(world.CalculatePath(from, to, path));
    ExpectWalkable(path);
    EXPECT_GT(path.corners.size(), 2u);

    world.RemoveObstacle(crate);
    ASSERT_TRUE(world.CalculatePath(from, to, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavigationWorldTest, BadShapesAndSettingsAreLoggedAndLeftOut) {
    LogCapture log;
    EXPECT_EQ(world.AddFloorArea({0.0f, NAN, 0.0f, 1.0f, 1.0f}), -1);
    EXPECT_EQ(world.AddObstacle({{0.0f, 0.0f, 0.0f}, {INFINITY, 1.0f, 1.0f}}), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    world.AddFloorArea({4.0f, 0.0f, 0.0f, 10.0f, 10.0f});
    // The upper floor ends at x 10, so the link's far end at x 50 hangs over nothing and must not
    // join the floors.
    world.AddLink({{5.0f, 0.0f, 5.0f}, {50.0f, 4.0f, 5.0f}});
    EXPECT_FALSE(world.CalculatePath({5.0f, 0.0f, 5.0f}, {5.0f, 4.0f, 5.0f}, path));
    EXPECT_EQ(path.status, NavPathStatus::Unreachable);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no walkable ground at its end"));

    world.RemoveObstacle(999);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "999"));

    NavSettings wrong;
    wrong.cellSize = -1.0f;
    wrong.maxExpandedNodes = 0;
    world.SetSettings(wrong);
    // Values out of range fall back to the defaults, so the world still finds paths at the end of
    // the test.
    EXPECT_FLOAT_EQ(world.settings().cellSize, NavSettings{}.cellSize);
    EXPECT_EQ(world.settings().maxExpandedNodes, NavSettings{}.maxExpandedNodes);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cellSize"));
    EXPECT_TRUE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 2.0f}, path));
}

TEST_F(NavigationWorldTest, OversizedFloorIsBuiltWithCoarserCells) {
    LogCapture log;
    NavSettings small = world.settings();
    // The floor covers 400 square metres, so 1000 cells need at least 0.4 square metres each,
    // about 0.63 m a side.
    small.maxCellsPerFloor = 1000;
    world.SetSettings(small);
    const NavMesh& mesh = world.mesh();
    ASSERT_EQ(mesh.floorCount(), 1);
    EXPECT_LE(mesh.floor(0).cellCount(), 1000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "too large"));
    EXPECT_TRUE(world.CalculatePath({1.0f, 0.0f, 1.0f}, {18.0f, 0.0f, 18.0f}, path));
}

}  // namespace
}  // namespace engine
