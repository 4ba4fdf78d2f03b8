#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavGrid.h"

namespace engine {

// One of the eight steps between neighbouring cells: the four straight ones first, then the diagonals.
struct NavDirection {
    int dx;
    int dz;
};

inline constexpr NavDirection kNavDirections[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                   {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// How far a jump-point walk goes from every cell of one floor in each of the eight directions, baked with
// the floor so that a query reads one number where it would otherwise walk cell by cell. The query's own
// goal is the one stop not baked in; the finder checks it against these spans.
class NavJumpTable {
public:
    // Floors longer than this many cells along either axis are built with coarser cells.
    static constexpr int kMaxSpan = 32767;

    NavJumpTable() = default;
    // `links` marks the cells where links start or end; walks stop on them.
    NavJumpTable(const NavGrid& grid, const std::uint8_t* links);

    static constexpr int DirectionIndex(int dx, int dz) {
        constexpr int kIndex[3][3] = {{7, 3, 5}, {1, -1, 0}, {6, 2, 4}};
        return kIndex[dz + 1][dx + 1];
    }

    // Above 0: a jump point that many steps away. 0 or below: the walk passes -value cells, finds no jump
    // point and is then blocked.
    int Steps(int cell, int direction) const {
        return steps_[static_cast<std::size_t>(cell) * 8 + direction];
    }

private:
    std::vector<std::int16_t> steps_;
};

}  // namespace engine
