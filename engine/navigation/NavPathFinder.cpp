/*
 * Answers a path query in stages: snap both ends to nodes, compare their regions, try a direct
 * line, then search and smooth. The search takes nodes from a heap ordered by estimated total
 * cost; expanding a node jumps along the baked tables and offers each stop found, and link ends
 * are offered as well. The state of a node counts only when it carries the current query's stamp,
 * so the arrays need no clearing between queries. The found walk is left in shared scratch lists,
 * from which the corners are built, so that step must follow a completed search.
 */
#include "engine/navigation/NavPathFinder.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

// Length in cells of the shortest 8-way walk on open ground. For 3 by 1 cells it is one diagonal
// and two straight steps: 3 + 0.414 = 3.414.
float Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    return static_cast<float>(std::max(dx, dz)) + (kDiagonal - 1.0f) * static_cast<float>(std::min(dx, dz));
}

}  // namespace

bool NavPathFinder::FindPath(const NavMesh& mesh, Vector3 from, Vector3 to, float snapDistance,
                             int maxExpandedNodes, NavPath& path) {
    path.Clear();
    auto start = mesh.SampleNode(from, snapDistance);
    if (!start) {
        path.status = NavPathStatus::Invalid;
        return false;
    }
    auto goal = mesh.SampleNode(to, snapDistance);
    if (!goal) {
        path.status = NavPathStatus::Invalid;
        return false;
    }
    // Comparing regions first answers an unconnected pair without a search that would have to
    // exhaust everything the start reaches.
    const int region = mesh.RegionOf(start->node);
    if (mesh.RegionOf(goal->node) != region) {
        // A destination on walkable ground stays where it is; one off the ground may snap to ground the start
        // reaches instead of the nearest.
        bool onGround = goal->point.x == to.x && goal->point.z == to.z;
        if (!onGround) goal = mesh.SampleNode(to, snapDistance, region);
        if (onGround || !goal) {
            path.status = NavPathStatus::Unreachable;
            return false;
        }
    }
    int startFloor = mesh.FloorOfNode(start->node);
    if (startFloor == mesh.FloorOfNode(goal->node) &&
        mesh.floor(startFloor).LineOfSight(start->point, goal->point)) {
        path.corners = {start->point, goal->point};
        path.status = NavPathStatus::Complete;
        return true;
    }
    int expanded = 0;
    path.status = Search(mesh, start->node, goal->node, maxExpandedNodes, expanded);
    path.expandedNodes = expanded;
    if (path.status != NavPathStatus::Complete) return false;
    // The goal's state still holds the cost of this query, because nothing overwrites it before
    // the next search.
    path.gridLength = nodeState_[goal->node].g;
    BuildCorners(mesh, start->point, goal->point, path);
    return true;
}

NavPathStatus NavPathFinder::Search(const NavMesh& mesh, int start, int goal, int maxExpandedNodes,
                                    int& expanded) {
    auto count = static_cast<std::size_t>(mesh.nodeCount());
    // Node indices belong to one mesh size. A fresh state has stamp 0 and the first query uses
    // stamp 1, so every node starts out unseen.
    if (nodeState_.size() != count) {
        nodeState_.assign(count, NodeState{});
        via_.assign(count, -1);
        stamp_ = 0;
    }
    // The stamp shares its 32 bits with five lower bits, so it may not pass kMaxStamp. On reaching
    // that limit all states are wiped and counting restarts at 1; without the wipe, old states
    // could match a reused stamp.
    if (++stamp_ > NodeState::kMaxStamp) {
        std::fill(nodeState_.begin(), nodeState_.end(), NodeState{});
        stamp_ = 1;
    }
    goal_ = goal;
    goalFloor_ = mesh.FloorOfNode(goal);
    goalCell_ = mesh.CellOfNode(goal);
    goalCenter_ = mesh.NodeCenter(goal);

    open_.clear();
    // The parent of -1 marks the start and ends the walk back from the goal.
    nodeState_[start] = {0.0f, -1, -1, NodeState::Seen(stamp_, NodeState::kAnyWay)};
    float h = Heuristic(mesh, start);
    open_.push_back({h, h, 0.0f, start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        Open top = open_.back();
        open_.pop_back();
        NodeState& state = nodeState_[top.node];
        // A node that was improved leaves its earlier entries in the heap. Those carry a larger g
        // than the state, or find the node already closed, and are dropped here.
        if ((state.visit & NodeState::kClosed) || top.g > state.g) continue;
        state.visit |= NodeState::kClosed;
        // The goal is tested when it is taken from the heap, not when first offered, since a
        // cheaper way to it may still turn up. It also comes before the node limit, so reaching
        // the goal with the limit just used up still succeeds.
        if (top.node == goal) {
            nodes_.clear();
            vias_.clear();
            for (int n = goal; n >= 0;) {
                const NodeState& step = nodeState_[n];
                nodes_.push_back(n);
                // via_ keeps values from earlier queries, so it is read only for a node reached
                // over a link in this one. The start also has kAnyWay, but no parent.
                vias_.push_back(step.Arrival() == NodeState::kAnyWay && step.parent >= 0 ? via_[n] : -1);
                // The list is built backwards, so the corner goes in after its node and, once
                // reversed, stands between the parent and the node.
                if (step.corner >= 0) {
                    nodes_.push_back(step.corner);
                    vias_.push_back(-1);
                }
                n = step.parent;
            }
            std::reverse(nodes_.begin(), nodes_.end());
            std::reverse(vias_.begin(), vias_.end());
            return NavPathStatus::Complete;
        }
        if (expanded >= maxExpandedNodes) return NavPathStatus::SearchLimitReached;
        ++expanded;
        Expand(mesh, top.node);
    }
    return NavPathStatus::Unreachable;
}

void NavPathFinder::Expand(const NavMesh& mesh, int node) {
    const int floor = mesh.FloorOfNode(node);
    const NavGrid& grid = mesh.floor(floor);
    const int base = mesh.floorBase(floor);
    const int w = grid.width();
    const bool goalHere = floor == goalFloor_;
    const Scan scan{grid.walkableCells(), &mesh.jumps(floor),          w,
                    grid.depth(),         goalHere ? goalCell_.x : -1, goalHere ? goalCell_.z : -1};
    const int local = node - base;
    const int z = local / w, x = local - z * w;

    // Only the neighbours that no shorter walk around this node reaches are searched from it.
    int dirs[8];
    int dirCount = 0;
    const NodeState& state = nodeState_[node];
    const unsigned arrival = state.Arrival();
    if (arrival != NodeState::kAnyWay) {
        const auto [dx, dz] = kNavDirections[arrival];
        auto add = [&](int ddx, int ddz) { dirs[dirCount++] = NavJumpTable::DirectionIndex(ddx, ddz); };
        if (dx != 0 && dz != 0) {
            // A diagonal step needs both cells beside it free, so walks do not cut the corner of a
            // blocked cell.
            bool side = scan.Free(x + dx, z), ahead = scan.Free(x, z + dz);
            if (ahead) add(0, dz);
            if (side) add(dx, 0);
            if (side && ahead) add(dx, dz);
        } else if (dx != 0) {
            // A side cell is left to the cell behind when that reaches it diagonally.
            bool next = scan.Free(x + dx, z);
            // For example, arriving at (5,5) with dx = 1, the cell (5,6) is searched only if it is
            // free and (4,6) is blocked. With (4,6) free, (4,5) steps to (5,6) directly.
            bool up = scan.Free(x, z + 1) && !scan.Free(x - dx, z + 1);
            bool down = scan.Free(x, z - 1) && !scan.Free(x - dx, z - 1);
            if (next) add(dx, 0);
            if (next && up) add(dx, 1);
            if (next && down) add(dx, -1);
            if (up) add(0, 1);
            if (down) add(0, -1);
        } else {
            bool next = scan.Free(x, z + dz);
            bool right = scan.Free(x + 1, z) && !scan.Free(x + 1, z - dz);
            bool left = scan.Free(x - 1, z) && !scan.Free(x - 1, z - dz);
            if (next) add(0, dz);
            if (next && right) add(1, dz);
            if (next && left) add(-1, dz);
            if (right) add(1, 0);
            if (left) add(-1, 0);
        }
    } else {
        for (int d = 0; d < 8; ++d) dirs[dirCount++] = d;
    }

    // A diagonal walk does not stop where a straight walk from it finds a jump point: it offers that jump
    // point at once, with the turning cell as its corner, and goes on.
    const float cellSize = grid.cellSize();
    const float g = state.g;
    auto offer = [&](int jx, int jz, int direction, int corner, float steps) {
        float h = goalHere ? Octile(jx - goalCell_.x, jz - goalCell_.z) * cellSize
                           : Vector3::Distance(grid.CellCenter(jx, jz), goalCenter_);
        Relax(node, base + jz * w + jx, g + steps * cellSize, h, static_cast<unsigned>(direction), corner,
              -1);
    };
    const std::uint8_t* links = mesh.linkCells(floor);
    const int goalIndex = goalHere ? goalCell_.z * w + goalCell_.x : -1;
    for (int i = 0; i < dirCount; ++i) {
        const int direction = dirs[i];
        // Directions 0 to 3 are the straight ones, +x, -x, +z and -z; the rest are diagonals.
        if (direction < 4) {
            int jx = x, jz = z;
            if (Jump(scan, jx, jz, direction))
                offer(jx, jz, direction, -1, static_cast<float>(std::abs(jx - x) + std::abs(jz - z)));
            continue;
        }
        const auto [dx, dz] = kNavDirections[direction];
        // The two straight directions that make up this diagonal, tried from each cell where it
        // stops.
        const int alongX = dx > 0 ? 0 : 1, alongZ = dz > 0 ? 2 : 3;
        int cx = x, cz = z;
        // Each jump continues from the cell where the last one stopped. The loop ends when the
        // diagonal has no further stop.
        while (Jump(scan, cx, cz, direction)) {
            // Measured from the expanded node, not from the last stop: after jumps of 3 and 2
            // cells it is 5 * 1.414 = 7.07.
            const float diagonal = kDiagonal * static_cast<float>(std::abs(cx - x));
            const int cell = cz * w + cx;
            // The goal and link ends are nodes of their own.
            if (cell == goalIndex || links[cell]) {
                offer(cx, cz, direction, -1, diagonal);
                // The diagonal ends here because expanding the offered node carries it on.
                break;
            }
            for (int straight : {alongX, alongZ}) {
                int jx = cx, jz = cz;
                if (Jump(scan, jx, jz, straight))
                    offer(jx, jz, straight, base + cell,
                          diagonal + static_cast<float>(std::abs(jx - cx) + std::abs(jz - cz)));
            }
        }
    }
    // A link may lead to another floor, where the direction of arrival says nothing, so its far
    // end is searched in every direction.
    if (mesh.HasLinks(node)) {
        auto [first, last] = mesh.EdgesAt(node);
        for (const NavMesh::LinkEdge* edge = first; edge != last; ++edge)
            Relax(node, edge->to, g + edge->cost, Heuristic(mesh, edge->to), NodeState::kAnyWay, -1,
                  edge->link);
    }
}

// Records a cheaper way to a node and queues it. A state with an older stamp counts as unseen
// whatever its g. Writing the state anew also clears the closed bit, so a closed node that gets
// cheaper is expanded again.
void NavPathFinder::Relax(int from, int to, float g, float h, unsigned arrival, int corner, int link) {
    NodeState& state = nodeState_[to];
    if (state.Stamp() == stamp_ && g >= state.g) return;
    state = {g, from, corner, NodeState::Seen(stamp_, arrival)};
    if (link >= 0) via_[to] = link;
    open_.push_back({g + h, h, g, to});
    std::push_heap(open_.begin(), open_.end(), Later{});
}

// On the goal's floor the estimate is the octile distance between cells; from other floors it is
// the straight distance between centres, as cell coordinates of two grids cannot be compared.
float NavPathFinder::Heuristic(const NavMesh& mesh, int node) const {
    if (mesh.FloorOfNode(node) == goalFloor_) {
        NavCell cell = mesh.CellOfNode(node);
        return Octile(cell.x - goalCell_.x, cell.z - goalCell_.z) * mesh.floor(goalFloor_).cellSize();
    }
    return Vector3::Distance(mesh.NodeCenter(node), goalCenter_);
}

// The walk is the one that steps cell by cell, stopping where a straight walk from the cell reached finds a
// jump point, a link end or the goal; the baked spans stand in for the steps and only the goal is checked
// here.
bool NavPathFinder::Jump(const Scan& scan, int& x, int& z, int direction) {
    // A positive span ends at a stop, a negative one runs that many cells and is then blocked, and
    // 0 means no step is possible. x and z move only when the result is true.
    const auto [dx, dz] = kNavDirections[direction];
    const int steps = scan.jumps->Steps(z * scan.width + x, direction);
    if (steps == 0) return false;
    const int reach = steps > 0 ? steps : -steps;
    if (direction < 4) {
        if (scan.GoalOnFloor()) {
            // Signed distance to a goal in line with the walk. From x = 2 with dx = 1 and the goal
            // at x = 6 it is 4, so a span of 7 or -5 stops there; with dx = -1 it is -4 and the
            // goal is ignored.
            const int toGoal = dx != 0 ? (z == scan.goalZ ? (scan.goalX - x) * dx : 0)
                                       : (x == scan.goalX ? (scan.goalZ - z) * dz : 0);
            if (toGoal > 0 && toGoal <= reach) {
                x += toGoal * dx;
                z += toGoal * dz;
                return true;
            }
        }
        if (steps < 0) return false;
        x += steps * dx;
        z += steps * dz;
        return true;
    }
    // One past the reach stands for no stop, which the test at the end turns into false unless the
    // goal supplies a nearer one.
    int stop = steps > 0 ? steps : reach + 1;
    if (scan.GoalOnFloor()) {
        // The goal is found from the diagonal only where the walk crosses the goal's row or column.
        const int toRow = (scan.goalZ - z) * dz;
        if (toRow > 0 && toRow < stop) {
            // From (2,2) going (1,1) with the goal at (9,5), the row is met after 3 steps at (5,5)
            // with 4 cells left. The walk stops there only if the straight span covers those 4. A
            // left of 0 means the goal lies on the diagonal itself.
            const int cx = x + toRow * dx, left = (scan.goalX - cx) * dx;
            if (left == 0 || (left > 0 && left <= StraightReach(scan, cx, scan.goalZ, dx > 0 ? 0 : 1)))
                stop = toRow;
        }
        const int toColumn = (scan.goalX - x) * dx;
        if (toColumn > 0 && toColumn < stop) {
            const int cz = z + toColumn * dz, left = (scan.goalZ - cz) * dz;
            if (left == 0 || (left > 0 && left <= StraightReach(scan, scan.goalX, cz, dz > 0 ? 2 : 3)))
                stop = toColumn;
        }
    }
    if (stop > reach) return false;
    x += stop * dx;
    z += stop * dz;
    return true;
}

// How many cells a straight walk passes before it stops or is blocked.
int NavPathFinder::StraightReach(const Scan& scan, int x, int z, int direction) {
    const int steps = scan.jumps->Steps(z * scan.width + x, direction);
    return steps > 0 ? steps : -steps;
}

void NavPathFinder::BuildCorners(const NavMesh& mesh, Vector3 start, Vector3 goal, NavPath& path) {
    path.corners.clear();
    // Cuts the walk into runs between link crossings and smooths each alone, as a line of sight
    // exists only within one floor's grid. With vias -1, -1, 7, -1 the runs are nodes 0 to 1 and 2
    // to 3; the first ends and the second begins at link 7's own end points, so both stay in the
    // path.
    for (std::size_t i = 0; i < nodes_.size();) {
        std::size_t j = i;
        while (j + 1 < nodes_.size() && vias_[j + 1] < 0) ++j;
        raw_.clear();
        raw_.push_back(i == 0 ? start : mesh.links()[vias_[i]].PointAt(nodes_[i]));
        for (std::size_t k = i; k <= j; ++k) raw_.push_back(mesh.NodeCenter(nodes_[k]));
        raw_.push_back(j + 1 == nodes_.size() ? goal : mesh.links()[vias_[j + 1]].PointAt(nodes_[j]));
        Smooth(mesh.floor(mesh.FloorOfNode(nodes_[i])), path);
        i = j + 1;
    }
}

// Keeps a point only where the one after it is hidden from the last point kept. If point 0 sees 2
// but not 3, point 2 is kept and the next test is from 2 to 4. raw_ must not be empty.
void NavPathFinder::Smooth(const NavGrid& grid, NavPath& path) {
    auto append = [&](Vector3 p) {
        // Leaves out a point within 0.00001 of the previous corner, such as an end lying on its
        // cell's centre.
        if (path.corners.empty() || (p - path.corners.back()).sqrMagnitude() > 1e-10f)
            path.corners.push_back(p);
    };
    append(raw_.front());
    std::size_t anchor = 0;
    for (std::size_t i = 1; i + 1 < raw_.size(); ++i) {
        if (!grid.LineOfSight(raw_[anchor], raw_[i + 1])) {
            append(raw_[i]);
            anchor = i;
        }
    }
    append(raw_.back());
}

}  // namespace engine
