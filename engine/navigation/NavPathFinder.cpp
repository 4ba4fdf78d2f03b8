#include "engine/navigation/NavPathFinder.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

float Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    return static_cast<float>(std::max(dx, dz)) + (kDiagonal - 1.0f) * static_cast<float>(std::min(dx, dz));
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

struct Direction {
    int dx;
    int dz;
};

constexpr Direction kAllDirections[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                         {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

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
    BuildCorners(mesh, start->point, goal->point, path);
    return true;
}

NavPathStatus NavPathFinder::Search(const NavMesh& mesh, int start, int goal, int maxExpandedNodes,
                                    int& expanded) {
    auto count = static_cast<std::size_t>(mesh.nodeCount());
    if (g_.size() != count) {
        g_.assign(count, 0.0f);
        parent_.assign(count, -1);
        via_.assign(count, -1);
        seen_.assign(count, 0);
        closed_.assign(count, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    goal_ = goal;
    goalFloor_ = mesh.FloorOfNode(goal);
    goalCell_ = mesh.CellOfNode(goal);
    goalCenter_ = mesh.NodeCenter(goal);

    open_.clear();
    seen_[start] = stamp_;
    g_[start] = 0.0f;
    parent_[start] = -1;
    via_[start] = -1;
    float h = Heuristic(mesh, start);
    open_.push_back({h, h, 0.0f, start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later);
        Open top = open_.back();
        open_.pop_back();
        if (closed_[top.node] == stamp_ || top.g > g_[top.node]) continue;
        closed_[top.node] = stamp_;
        if (top.node == goal) {
            nodes_.clear();
            for (int n = goal; n >= 0; n = parent_[n]) nodes_.push_back(n);
            std::reverse(nodes_.begin(), nodes_.end());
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
    const Scan scan{grid.walkableCells(), mesh.linkCells(floor), w, grid.depth(),
                    floor == goalFloor_ ? grid.Index(goalCell_.x, goalCell_.z) : -1};
    const int x = (node - base) % w, z = (node - base) / w;

    // Only the neighbours that no shorter walk around this node reaches are searched from it.
    Direction dirs[8];
    int dirCount = 0;
    int parent = parent_[node];
    if (parent >= 0 && via_[node] < 0) {
        NavCell from = mesh.CellOfNode(parent);
        int dx = Sign(x - from.x), dz = Sign(z - from.z);
        if (dx != 0 && dz != 0) {
            bool side = scan.Free(x + dx, z), ahead = scan.Free(x, z + dz);
            if (ahead) dirs[dirCount++] = {0, dz};
            if (side) dirs[dirCount++] = {dx, 0};
            if (side && ahead) dirs[dirCount++] = {dx, dz};
        } else if (dx != 0) {
            bool next = scan.Free(x + dx, z), up = scan.Free(x, z + 1), down = scan.Free(x, z - 1);
            if (next) dirs[dirCount++] = {dx, 0};
            if (next && up) dirs[dirCount++] = {dx, 1};
            if (next && down) dirs[dirCount++] = {dx, -1};
            if (up) dirs[dirCount++] = {0, 1};
            if (down) dirs[dirCount++] = {0, -1};
        } else {
            bool next = scan.Free(x, z + dz), right = scan.Free(x + 1, z), left = scan.Free(x - 1, z);
            if (next) dirs[dirCount++] = {0, dz};
            if (next && right) dirs[dirCount++] = {1, dz};
            if (next && left) dirs[dirCount++] = {-1, dz};
            if (right) dirs[dirCount++] = {1, 0};
            if (left) dirs[dirCount++] = {-1, 0};
        }
    } else {
        std::copy(std::begin(kAllDirections), std::end(kAllDirections), dirs);
        dirCount = 8;
    }

    const float cellSize = grid.cellSize();
    const float g = g_[node];
    for (int i = 0; i < dirCount; ++i) {
        int jx = x, jz = z;
        if (!Jump(scan, jx, jz, dirs[i].dx, dirs[i].dz)) continue;
        float h = floor == goalFloor_ ? Octile(jx - goalCell_.x, jz - goalCell_.z) * cellSize
                                      : Vector3::Distance(grid.CellCenter(jx, jz), goalCenter_);
        Relax(node, base + jz * w + jx, g + Octile(jx - x, jz - z) * cellSize, h, -1);
    }
    if (mesh.HasLinks(node)) {
        auto [first, last] = mesh.EdgesAt(node);
        for (const NavMesh::LinkEdge* edge = first; edge != last; ++edge)
            Relax(node, edge->to, g + edge->cost, Heuristic(mesh, edge->to), edge->link);
    }
}

void NavPathFinder::Relax(int from, int to, float g, float h, int link) {
    if (seen_[to] == stamp_ && g >= g_[to]) return;
    seen_[to] = stamp_;
    closed_[to] = 0;
    g_[to] = g;
    parent_[to] = from;
    via_[to] = link;
    open_.push_back({g + h, h, g, to});
    std::push_heap(open_.begin(), open_.end(), Later);
}

bool NavPathFinder::Later(const Open& a, const Open& b) {
    return a.f > b.f || (a.f == b.f && a.h > b.h);
}

float NavPathFinder::Heuristic(const NavMesh& mesh, int node) const {
    if (mesh.FloorOfNode(node) == goalFloor_) {
        NavCell cell = mesh.CellOfNode(node);
        return Octile(cell.x - goalCell_.x, cell.z - goalCell_.z) * mesh.floor(goalFloor_).cellSize();
    }
    return Vector3::Distance(mesh.NodeCenter(node), goalCenter_);
}

bool NavPathFinder::Jump(const Scan& scan, int& x, int& z, int dx, int dz) {
    if (dx == 0 || dz == 0) return JumpStraight(scan, x, z, dx, dz);
    for (;;) {
        if (!scan.Free(x + dx, z) || !scan.Free(x, z + dz) || !scan.Free(x + dx, z + dz)) return false;
        x += dx;
        z += dz;
        if (scan.Stop(x, z)) return true;
        int sx = x, sz = z;
        if (JumpStraight(scan, sx, sz, dx, 0)) return true;
        sx = x;
        sz = z;
        if (JumpStraight(scan, sx, sz, 0, dz)) return true;
    }
}

bool NavPathFinder::JumpStraight(const Scan& scan, int& x, int& z, int dx, int dz) {
    for (;;) {
        if (!scan.Free(x + dx, z + dz)) return false;
        x += dx;
        z += dz;
        if (scan.Stop(x, z)) return true;
        // A side cell that the cell behind could not reach directly turns the walk here.
        if (dx != 0) {
            if ((scan.Free(x, z + 1) && !scan.Free(x - dx, z + 1)) ||
                (scan.Free(x, z - 1) && !scan.Free(x - dx, z - 1)))
                return true;
        } else {
            if ((scan.Free(x + 1, z) && !scan.Free(x + 1, z - dz)) ||
                (scan.Free(x - 1, z) && !scan.Free(x - 1, z - dz)))
                return true;
        }
    }
}

void NavPathFinder::BuildCorners(const NavMesh& mesh, Vector3 start, Vector3 goal, NavPath& path) {
    path.corners.clear();
    for (std::size_t i = 0; i < nodes_.size();) {
        std::size_t j = i;
        while (j + 1 < nodes_.size() && via_[nodes_[j + 1]] < 0) ++j;
        raw_.clear();
        raw_.push_back(i == 0 ? start : mesh.links()[via_[nodes_[i]]].PointAt(nodes_[i]));
        for (std::size_t k = i; k <= j; ++k) raw_.push_back(mesh.NodeCenter(nodes_[k]));
        raw_.push_back(j + 1 == nodes_.size() ? goal : mesh.links()[via_[nodes_[j + 1]]].PointAt(nodes_[j]));
        Smooth(mesh.floor(mesh.FloorOfNode(nodes_[i])), path);
        i = j + 1;
    }
}

void NavPathFinder::Smooth(const NavGrid& grid, NavPath& path) {
    auto append = [&](Vector3 p) {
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
