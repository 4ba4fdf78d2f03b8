#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavJumpTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"

namespace engine {

// Finds walks over a baked NavMesh: jump-point A* over the 8-neighbour grids and the links, then string
// pulling along lines of sight. Keeps its scratch memory from one query to the next.
class NavPathFinder {
public:
    // Both ends snap to walkable ground within `snapDistance`, a destination off the ground to ground that
    // the start reaches. True when `path` holds a complete walk.
    bool FindPath(const NavMesh& mesh, Vector3 from, Vector3 to, float snapDistance, int maxExpandedNodes,
                  NavPath& path);

private:
    struct Open {
        float f;
        float h;
        float g;
        int node;
    };
    // What one query knows of a node, kept together so that a visit touches one cache line. `visit` holds the
    // query's stamp, the direction the node was reached in and a closed bit; a node of an older stamp is
    // unseen.
    struct NodeState {
        static constexpr std::uint32_t kMaxStamp = (1u << 27) - 1;
        static constexpr std::uint32_t kClosed = 1u;
        // Reached from the start or over a link: every direction is searched from it.
        static constexpr unsigned kAnyWay = 8;
        static std::uint32_t Seen(std::uint32_t stamp, unsigned arrival) { return stamp << 5 | arrival << 1; }
        std::uint32_t Stamp() const { return visit >> 5; }
        unsigned Arrival() const { return (visit >> 1) & 15u; }

        float g = 0.0f;
        int parent = -1;
        // The cell where the walk from the parent turned, -1 when it went straight.
        int corner = -1;
        std::uint32_t visit = 0;
    };
    // The grid of one floor as the jumps read it.
    struct Scan {
        const std::uint8_t* walkable;
        const NavJumpTable* jumps;
        int width;
        int depth;
        // The goal's cell when it lies on this floor, else -1 and -1.
        int goalX;
        int goalZ;
        bool Free(int x, int z) const {
            return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                   static_cast<unsigned>(z) < static_cast<unsigned>(depth) && walkable[z * width + x];
        }
        bool GoalOnFloor() const { return goalX >= 0; }
    };

    // Orders the open list as a min-heap on f, the nearer to the goal first among equals.
    struct Later {
        bool operator()(const Open& a, const Open& b) const { return a.f > b.f || (a.f == b.f && a.h > b.h); }
    };
    NavPathStatus Search(const NavMesh& mesh, int start, int goal, int maxExpandedNodes, int& expanded);
    void Expand(const NavMesh& mesh, int node);
    void Relax(int from, int to, float g, float h, unsigned arrival, int corner, int link);
    float Heuristic(const NavMesh& mesh, int node) const;
    static bool Jump(const Scan& scan, int& x, int& z, int direction);
    static int StraightReach(const Scan& scan, int x, int z, int direction);
    void BuildCorners(const NavMesh& mesh, Vector3 start, Vector3 goal, NavPath& path);
    void Smooth(const NavGrid& grid, NavPath& path);

    std::vector<NodeState> nodeState_;
    // The link a node was reached over, for the nodes reached so in this query.
    std::vector<int> via_;
    std::uint32_t stamp_ = 0;
    std::vector<Open> open_;
    // The walk found: nodes and corners, and the link each was reached over (-1 for none).
    std::vector<int> nodes_;
    std::vector<int> vias_;
    std::vector<Vector3> raw_;

    int goal_ = -1;
    int goalFloor_ = -1;
    NavCell goalCell_;
    Vector3 goalCenter_;
};

}  // namespace engine
