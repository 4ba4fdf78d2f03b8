#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/navigation/NavJumpTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPathFinder.h"

namespace engine {
namespace {

// Unit cells and no clearance, so that every '#' of a map blocks exactly its own cell.
NavSettings UnitCells() {
    NavSettings settings;
    settings.cellSize = 1.0f;
    settings.agentRadius = 0.0f;
    return settings;
}

// One floor at `height` drawn row by row, z growing down the rows; '#' is blocked.
void AddFloor(const std::vector<std::string>& rows, float height, std::vector<FloorArea>& areas,
              std::vector<ObstacleBox>& obstacles) {
    const auto depth = static_cast<float>(rows.size()), width = static_cast<float>(rows.front().size());
    areas.push_back({height, 0.0f, 0.0f, width, depth});
    for (std::size_t z = 0; z < rows.size(); ++z) {
        for (std::size_t x = 0; x < rows[z].size(); ++x) {
            if (rows[z][x] != '#') continue;
            const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
            obstacles.push_back({{fx, height, fz}, {fx + 1.0f, height + 1.0f, fz + 1.0f}});
        }
    }
}

std::vector<std::string> RandomRows(int width, int depth, float blocked, unsigned seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution wall(blocked);
    std::vector<std::string> rows(static_cast<std::size_t>(depth),
                                  std::string(static_cast<std::size_t>(width), '.'));
    for (auto& row : rows)
        for (char& c : row)
            if (wall(random)) c = '#';
    return rows;
}

// Plain A* over every node of the mesh: eight-way steps within a floor, diagonals only past two free side
// cells, and the links; the length of the shortest walk between node centres, negative when there is none.
float ReferenceShortest(const NavMesh& mesh, int from, int to) {
    std::vector<float> best(static_cast<std::size_t>(mesh.nodeCount()), INFINITY);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const Vector3 goal = mesh.NodeCenter(to);
    auto push = [&](int node, float g) {
        if (g >= best[node]) return;
        best[node] = g;
        open.push({g + Vector3::Distance(mesh.NodeCenter(node), goal), node});
    };
    push(from, 0.0f);
    while (!open.empty()) {
        const int node = open.top().second;
        open.pop();
        if (node == to) return best[node];
        const float g = best[node];
        const int floor = mesh.FloorOfNode(node);
        const NavGrid& grid = mesh.floor(floor);
        const NavCell c = mesh.CellOfNode(node);
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !grid.IsWalkable(c.x + dx, c.z + dz)) continue;
                if (dx != 0 && dz != 0 &&
                    (!grid.IsWalkable(c.x + dx, c.z) || !grid.IsWalkable(c.x, c.z + dz)))
                    continue;
                push(mesh.NodeOf(floor, c.x + dx, c.z + dz),
                     g + grid.cellSize() * (dx != 0 && dz != 0 ? std::sqrt(2.0f) : 1.0f));
            }
        }
        if (mesh.HasLinks(node)) {
            auto [first, last] = mesh.EdgesAt(node);
            for (auto* edge = first; edge != last; ++edge) push(edge->to, g + edge->cost);
        }
    }
    return -1.0f;
}

struct SearchCase {
    const char* name;
    std::vector<std::string> ground;
    // A second floor 4 m up, joined to the ground by the links; empty for one floor.
    std::vector<std::string> upstairs;
    std::vector<NavLink> links;
};

std::vector<SearchCase> SearchCases() {
    const std::vector<std::string> corridor = {
        "..........", ".########.", ".#......#.", ".#.####.#.",
        ".#.#..#.#.", ".#.#..#...", ".#.####.##", ".#........",
    };
    const std::vector<std::string> split = {
        "....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
    };
    // Two cells touching only at a corner are not joined: diagonals need both side cells.
    const std::vector<std::string> corner = {
        "...#....", "...#....", "...#....", "....#...", "....#...",
    };
    return {
        {"winding corridors", corridor, {}, {}},
        {"wall splits the floor", split, {}, {}},
        {"no squeezing past a corner", corner, {}, {}},
        {"sparse 24x17", RandomRows(24, 17, 0.15f, 1), {}, {}},
        {"dense 24x17", RandomRows(24, 17, 0.35f, 2), {}, {}},
        {"dense 9x31", RandomRows(9, 31, 0.3f, 3), {}, {}},
        {"stairs between split floors", split, split, {{{1.5f, 0.0f, 2.5f}, {8.5f, 4.0f, 2.5f}}}},
        {"random floors with two stairs",
         RandomRows(20, 20, 0.3f, 4),
         RandomRows(20, 20, 0.3f, 5),
         {{{2.5f, 0.0f, 2.5f}, {17.5f, 4.0f, 17.5f}}, {{17.5f, 0.0f, 2.5f}, {2.5f, 4.0f, 10.5f}}}},
    };
}

// Paths are found exactly when the reference finds a walk, the search settles on a walk as short as the
// reference's, the smoothed path is never longer (smoothing only shortens), and every level leg is in sight
// on its floor.
TEST(NavPathFinderTest, AgreesWithPlainAStarOnFoundAndNotFoundAndLength) {
    for (const SearchCase& c : SearchCases()) {
        SCOPED_TRACE(c.name);
        std::vector<FloorArea> areas;
        std::vector<ObstacleBox> obstacles;
        AddFloor(c.ground, 0.0f, areas, obstacles);
        if (!c.upstairs.empty()) AddFloor(c.upstairs, 4.0f, areas, obstacles);
        const NavMesh mesh = NavMesh::Build(areas, obstacles, c.links, UnitCells());
        ASSERT_EQ(mesh.floorCount(), c.upstairs.empty() ? 1 : 2);

        std::vector<int> walkable;
        for (int node = 0; node < mesh.nodeCount(); ++node)
            if (mesh.RegionOf(node) >= 0) walkable.push_back(node);
        ASSERT_GT(walkable.size(), 10u);
        std::mt19937 random(17);
        std::uniform_int_distribution<std::size_t> pick(0, walkable.size() - 1);
        NavPathFinder finder;
        NavPath path;
        int found = 0, refused = 0;
        for (int query = 0; query < 150; ++query) {
            const int a = walkable[pick(random)], b = walkable[pick(random)];
            const float shortest = ReferenceShortest(mesh, a, b);
            const Vector3 from = mesh.NodeCenter(a), to = mesh.NodeCenter(b);
            const bool ok = finder.FindPath(mesh, from, to, 0.1f, 100000, path);
            ASSERT_EQ(ok, shortest >= 0.0f) << "query " << query;
            if (!ok) {
                EXPECT_EQ(path.status, NavPathStatus::Unreachable);
                ++refused;
                continue;
            }
            ++found;
            if (path.expandedNodes > 0) {
                EXPECT_NEAR(path.gridLength, shortest, 1e-3f) << "query " << query;
            }
            EXPECT_LE(path.Length(), shortest + 1e-3f) << "query " << query;
            EXPECT_GE(path.Length(), Vector3::Distance(from, to) - 1e-3f) << "query " << query;
            ASSERT_GE(path.corners.size(), 2u);
            EXPECT_EQ(path.corners.front(), from);
            EXPECT_EQ(path.corners.back(), to);
            for (std::size_t i = 1; i < path.corners.size(); ++i) {
                const Vector3 p = path.corners[i - 1], q = path.corners[i];
                if (p.y != q.y) continue;
                const int floor = mesh.FloorNear(p, 0.5f);
                EXPECT_TRUE(mesh.floor(floor).LineOfSight(p, q)) << "query " << query << " leg " << i;
            }
        }
        EXPECT_GT(found, 0);
        if (std::string(c.name) == "wall splits the floor" ||
            std::string(c.name) == "no squeezing past a corner") {
            EXPECT_GT(refused, 0);
        }
    }
}

// The walk the table stands for, cell by cell: a straight one stops on a link end or where a side cell opens
// that the cell behind could not reach; a diagonal one needs both side cells and stops where either straight
// walk from the cell reached stops. Above 0: stopped after that many steps; else blocked after -value.
int WalkedSteps(const NavGrid& grid, const std::vector<std::uint8_t>& links, int x, int z, int dx, int dz) {
    auto free = [&](int cx, int cz) { return grid.IsWalkable(cx, cz); };
    auto link = [&](int cx, int cz) { return links[grid.Index(cx, cz)] != 0; };
    for (int steps = 1;; ++steps) {
        if (dx != 0 && dz != 0) {
            if (!free(x + dx, z) || !free(x, z + dz) || !free(x + dx, z + dz)) return 1 - steps;
            x += dx;
            z += dz;
            if (link(x, z) || WalkedSteps(grid, links, x, z, dx, 0) > 0 ||
                WalkedSteps(grid, links, x, z, 0, dz) > 0)
                return steps;
            continue;
        }
        if (!free(x + dx, z + dz)) return 1 - steps;
        x += dx;
        z += dz;
        if (link(x, z)) return steps;
        const bool turns =
            dx != 0 ? (free(x, z + 1) && !free(x - dx, z + 1)) || (free(x, z - 1) && !free(x - dx, z - 1))
                    : (free(x + 1, z) && !free(x + 1, z - dz)) || (free(x - 1, z) && !free(x - 1, z - dz));
        if (turns) return steps;
    }
}

TEST(NavJumpTableTest, EverySpanMatchesTheWalkCellByCell) {
    struct Case {
        int width, depth;
        float blocked;
        unsigned seed;
    };
    for (const Case& c :
         {Case{12, 9, 0.2f, 1}, Case{30, 4, 0.35f, 2}, Case{5, 40, 0.1f, 3}, Case{20, 20, 0.0f, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.depth << " seed " << c.seed);
        std::vector<FloorArea> areas;
        std::vector<ObstacleBox> obstacles;
        AddFloor(RandomRows(c.width, c.depth, c.blocked, c.seed), 0.0f, areas, obstacles);
        const NavSettings settings = UnitCells();
        const NavGrid grid = NavGrid::Build(0.0f, areas, obstacles, settings.cellSize, settings.agentRadius,
                                            settings.agentHeight, settings.stepHeight);
        std::vector<std::uint8_t> links(static_cast<std::size_t>(grid.cellCount()), 0);
        std::mt19937 random(c.seed);
        for (int i = 0; i < 4; ++i) links[random() % links.size()] = 1;
        const NavJumpTable table(grid, links.data());
        for (int z = 0; z < grid.depth(); ++z) {
            for (int x = 0; x < grid.width(); ++x) {
                if (!grid.IsWalkable(x, z)) continue;
                for (int d = 0; d < 8; ++d) {
                    const auto [dx, dz] = kNavDirections[d];
                    ASSERT_EQ(NavJumpTable::DirectionIndex(dx, dz), d);
                    EXPECT_EQ(table.Steps(grid.Index(x, z), d), WalkedSteps(grid, links, x, z, dx, dz))
                        << "cell " << x << "," << z << " direction " << dx << "," << dz;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
