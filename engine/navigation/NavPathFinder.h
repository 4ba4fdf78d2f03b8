#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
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
    // The grid of one floor as the jumps read it.
    struct Scan {
        const std::uint8_t* walkable;
        const std::uint8_t* links;
        int width;
        int depth;
        int goal;
        bool Free(int x, int z) const {
            return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                   static_cast<unsigned>(z) < static_cast<unsigned>(depth) && walkable[z * width + x];
        }
        bool Stop(int x, int z) const {
            int i = z * width + x;
            return i == goal || links[i];
        }
    };

    // Orders the open list as a min-heap on f, the nearer to the goal first among equals.
    static bool Later(const Open& a, const Open& b);
    NavPathStatus Search(const NavMesh& mesh, int start, int goal, int maxExpandedNodes, int& expanded);
    void Expand(const NavMesh& mesh, int node);
    void Relax(int from, int to, float g, float h, int link);
    float Heuristic(const NavMesh& mesh, int node) const;
    static bool Jump(const Scan& scan, int& x, int& z, int dx, int dz);
    static bool JumpStraight(const Scan& scan, int& x, int& z, int dx, int dz);
    void BuildCorners(const NavMesh& mesh, Vector3 start, Vector3 goal, NavPath& path);
    void Smooth(const NavGrid& grid, NavPath& path);

    std::vector<float> g_;
    std::vector<int> parent_;
    std::vector<int> via_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> closed_;
    std::uint32_t stamp_ = 0;
    std::vector<Open> open_;
    std::vector<int> nodes_;
    std::vector<Vector3> raw_;

    int goal_ = -1;
    int goalFloor_ = -1;
    NavCell goalCell_;
    Vector3 goalCenter_;
};

}  // namespace engine
