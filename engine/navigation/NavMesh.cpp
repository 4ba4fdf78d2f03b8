/*
 * Bakes floor areas, obstacles and links into one grid per floor, and answers which floor, cell,
 * link edges or region a node belongs to and where a point lands on walkable ground. A node is the
 * floor's entry in floorBase_ plus the cell's index in that floor's grid, and linkCell_ and
 * region_ are indexed by it. The order in Build matters: link ends are sampled on finished grids,
 * jump tables need every link cell marked, and regions are merged across the links last. Once
 * built, the const queries just read these vectors.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "engine/events/Log.h"

namespace engine {

namespace {

std::string Describe(Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// The cell size a floor of this extent can afford within the cell budget.
float AffordableCellSize(const std::vector<FloorArea>& areas, float cellSize, int maxCells) {
    // The areas must not be empty, since front() seeds the bounds unchecked.
    float minX = areas.front().minX, maxX = areas.front().maxX;
    float minZ = areas.front().minZ, maxZ = areas.front().maxZ;
    for (const FloorArea& a : areas) {
        minX = std::min(minX, a.minX);
        maxX = std::max(maxX, a.maxX);
        minZ = std::min(minZ, a.minZ);
        maxZ = std::max(maxZ, a.maxZ);
    }
    float size = cellSize;
    // Cells along the longer axis plus one spare, counted in double so that a huge floor cannot
    // overflow an int.
    auto span = [&](float s) {
        return std::max(std::ceil(static_cast<double>(maxX - minX) / s),
                        std::ceil(static_cast<double>(maxZ - minZ) / s)) +
               1.0;
    };
    auto cells = [&](float s) {
        return (std::ceil(static_cast<double>(maxX - minX) / s) + 1.0) *
               (std::ceil(static_cast<double>(maxZ - minZ) / s) + 1.0);
    };
    // Doubling applies to both axes, so each round cuts the count to about a quarter. A floor of
    // 100 by 50 m at 0.25 m needs 401 * 201 = 80601 cells; with a budget of 50000 it goes to 0.5 m
    // and 201 * 101 = 20301. The span limit is separate because jump tables store steps in 16
    // bits, which a long thin floor could exceed within its budget.
    while (cells(size) > static_cast<double>(std::max(maxCells, 1)) || span(size) > NavJumpTable::kMaxSpan)
        size *= 2.0f;
    if (size != cellSize) {
        std::ostringstream out;
        out << "Navigation floor at height " << areas.front().height << " is too large for " << cellSize
            << " m cells; built with " << size << " m cells";
        Log::Error(out.str());
    }
    return size;
}

// Merges region labels that links connect. The root of a set is its smallest label, because Join
// hangs the larger root under the smaller.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(int count) : parent(static_cast<std::size_t>(count)) {
        std::iota(parent.begin(), parent.end(), 0);
    }
    // Points each visited label at its grandparent on the way up, which keeps later lookups short.
    // With 5 under 3 and 3 under 1, Find(5) rewrites parent[5] to 1 and returns 1.
    int Find(int a) {
        while (parent[a] != a) a = parent[a] = parent[parent[a]];
        return a;
    }
    void Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
};

}  // namespace

NavMesh NavMesh::Build(const std::vector<FloorArea>& areas, const std::vector<ObstacleBox>& obstacles,
                       const std::vector<NavLink>& links, const NavSettings& settings) {
    NavMesh mesh;
    std::vector<FloorArea> sorted = areas;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FloorArea& a, const FloorArea& b) { return a.height < b.height; });
    // Holds one entry more than there are floors; the last is the node count. Floors of 100 and 50
    // cells give {0, 100, 150}.
    mesh.floorBase_.push_back(0);
    for (std::size_t first = 0; first < sorted.size();) {
        // Heights are compared with the lowest area of the group, not with the previous one, so a
        // chain of small rises cannot merge without limit. Heights 0, 0.4 and 0.7 give a floor at
        // 0 from the first two and another at 0.7.
        std::size_t last = first;
        while (last < sorted.size() && sorted[last].height - sorted[first].height < kFloorMergeHeight) ++last;
        std::vector<FloorArea> group(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                                     sorted.begin() + static_cast<std::ptrdiff_t>(last));
        float cellSize = AffordableCellSize(group, settings.cellSize, settings.maxCellsPerFloor);
        mesh.floors_.push_back(NavGrid::Build(group.front().height, group, obstacles, cellSize,
                                              settings.agentRadius, settings.agentHeight,
                                              settings.stepHeight));
        mesh.floorBase_.push_back(mesh.floorBase_.back() + mesh.floors_.back().cellCount());
        first = last;
    }
    mesh.linkCell_.assign(static_cast<std::size_t>(mesh.nodeCount()), 0);
    // -1 stands for both blocked and not yet visited; BuildRegions relies on it.
    mesh.region_.assign(static_cast<std::size_t>(mesh.nodeCount()), -1);

    std::vector<std::pair<int, int>> joins;
    for (const NavLink& link : links) {
        auto start = mesh.SampleNode(link.start, settings.snapDistance);
        auto end = mesh.SampleNode(link.end, settings.snapDistance);
        if (!start || !end) {
            Log::Error("Navigation link from " + Describe(link.start) + " to " + Describe(link.end) +
                       " has no walkable ground at " + (start ? "its end" : "its start") +
                       "; it is left out");
            continue;
        }
        // Counts kept links only, so after a dropped link it no longer matches the position in the
        // input.
        int index = static_cast<int>(mesh.links_.size());
        mesh.links_.push_back({start->point, end->point, start->node, end->node});
        float cost = Vector3::Distance(start->point, end->point);
        // One edge per direction makes the link usable both ways. The cost is the straight
        // distance between the snapped points, not the requested ones.
        mesh.edges_.push_back({start->node, end->node, index, cost});
        mesh.edges_.push_back({end->node, start->node, index, cost});
        mesh.linkCell_[start->node] = 1;
        mesh.linkCell_[end->node] = 1;
        joins.emplace_back(start->node, end->node);
    }
    for (int f = 0; f < mesh.floorCount(); ++f) mesh.jumps_.emplace_back(mesh.floors_[f], mesh.linkCells(f));
    // EdgesAt does a binary search on `from`, so the edges must be sorted before any query.
    std::stable_sort(mesh.edges_.begin(), mesh.edges_.end(),
                     [](const LinkEdge& a, const LinkEdge& b) { return a.from < b.from; });
    mesh.BuildRegions(joins);
    return mesh;
}

// Flood-fills each floor with its own labels, then merges the labels that links join and writes
// the merged label back to each cell.
void NavMesh::BuildRegions(const std::vector<std::pair<int, int>>& joins) {
    int labels = 0;
    std::vector<int> stack;
    for (int f = 0; f < floorCount(); ++f) {
        const NavGrid& grid = floors_[f];
        int base = floorBase_[f];
        for (int start = 0; start < grid.cellCount(); ++start) {
            if (!grid.walkableCells()[start] || region_[base + start] >= 0) continue;
            // Cells are labelled when pushed, not when popped, so none enters the stack twice.
            region_[base + start] = labels;
            stack.push_back(start);
            while (!stack.empty()) {
                NavCell c = grid.CellOfIndex(stack.back());
                stack.pop_back();
                // Diagonal steps need both side cells, so side neighbours alone decide what connects.
                const NavCell sides[4] = {{c.x + 1, c.z}, {c.x - 1, c.z}, {c.x, c.z + 1}, {c.x, c.z - 1}};
                for (NavCell n : sides) {
                    if (!grid.IsWalkable(n.x, n.z)) continue;
                    int index = grid.Index(n.x, n.z);
                    if (region_[base + index] >= 0) continue;
                    region_[base + index] = labels;
                    stack.push_back(index);
                }
            }
            ++labels;
        }
    }
    UnionFind sets(labels);
    // Both ends must be walkable nodes here: a label of -1 would index outside the sets.
    for (auto [a, b] : joins) sets.Join(region_[a], region_[b]);
    for (int& region : region_)
        if (region >= 0) region = sets.Find(region);
}

int NavMesh::FloorOfNode(int node) const {
    if (floors_.size() == 1) return 0;
    // Finds the first base above the node and steps back one. With bases {0, 100, 150}, node 100
    // stops at 150 and yields floor 1. The node must lie within 0 and nodeCount() - 1.
    auto after = std::upper_bound(floorBase_.begin(), floorBase_.end(), node);
    return static_cast<int>(after - floorBase_.begin()) - 1;
}

NavCell NavMesh::CellOfNode(int node) const {
    int f = FloorOfNode(node);
    return floors_[f].CellOfIndex(node - floorBase_[f]);
}

Vector3 NavMesh::NodeCenter(int node) const {
    int f = FloorOfNode(node);
    NavCell cell = floors_[f].CellOfIndex(node - floorBase_[f]);
    return floors_[f].CellCenter(cell.x, cell.z);
}

// Returns a half-open range into edges_, or two null pointers when the node has no links, so a
// loop from first to second runs zero times.
std::pair<const NavMesh::LinkEdge*, const NavMesh::LinkEdge*> NavMesh::EdgesAt(int node) const {
    auto range = std::equal_range(edges_.begin(), edges_.end(), LinkEdge{node, -1, -1, 0.0f},
                                  [](const LinkEdge& a, const LinkEdge& b) { return a.from < b.from; });
    if (range.first == range.second) return {nullptr, nullptr};
    return {&*range.first, &*range.first + (range.second - range.first)};
}

std::optional<NavMesh::Sample> NavMesh::SampleNode(Vector3 point, float maxDistance, int region) const {
    std::optional<Sample> best;
    for (int f = 0; f < floorCount(); ++f) {
        const NavGrid& grid = floors_[f];
        float dy = std::abs(point.y - grid.height());
        // Written as a negation so that a NaN height also skips the floor.
        if (!(dy <= maxDistance)) continue;
        // The limit is a distance in space, so the height gap uses up part of it: with 5 allowed
        // and a gap of 3, 4 remain to search sideways.
        float reach = std::sqrt(std::max(0.0f, maxDistance * maxDistance - dy * dy));
        int base = floorBase_[f];
        std::function<bool(int)> accept;
        // The grid passes its own cell index, which needs the floor's base to become a node.
        if (region >= 0) accept = [&](int index) { return region_[base + index] == region; };
        auto found = grid.NearestWalkable(point, reach, accept);
        if (!found) continue;
        float distance = Vector3::Distance(point, *found);
        // On a tie the earlier, lower floor wins.
        if (best && distance >= best->distance) continue;
        NavCell cell = grid.CellAt(found->x, found->z);
        best = Sample{base + grid.Index(cell.x, cell.z), *found, distance};
    }
    return best;
}

int NavMesh::FloorNear(Vector3 point, float tolerance) const {
    int best = -1;
    float bestGap = tolerance;
    for (int f = 0; f < floorCount(); ++f) {
        float gap = std::abs(point.y - floors_[f].height());
        // A gap equal to the tolerance still counts for the first match; after that only a
        // strictly smaller gap replaces it, so the lower floor wins a tie.
        if (gap <= bestGap && (best < 0 || gap < bestGap)) {
            best = f;
            bestGap = gap;
        }
    }
    return best;
}

}  // namespace engine
