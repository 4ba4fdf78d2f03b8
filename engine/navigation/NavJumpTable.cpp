#include "engine/navigation/NavJumpTable.h"

namespace engine {

namespace {

// The span one step further on, from the span at the next cell.
std::int16_t Extend(int next) {
    return static_cast<std::int16_t>(next > 0 ? next + 1 : next - 1);
}

}  // namespace

NavJumpTable::NavJumpTable(const NavGrid& grid, const std::uint8_t* links)
    : steps_(static_cast<std::size_t>(grid.cellCount()) * 8, 0) {
    const int width = grid.width(), depth = grid.depth();
    auto free = [&](int x, int z) { return grid.IsWalkable(x, z); };
    auto at = [&](int x, int z, int direction) -> std::int16_t& {
        return steps_[static_cast<std::size_t>(grid.Index(x, z)) * 8 + direction];
    };

    // Straight walks stop where a side cell opens that the cell behind could not reach directly.
    for (int direction = 0; direction < 4; ++direction) {
        const auto [dx, dz] = kNavDirections[direction];
        for (int z = dz > 0 ? depth - 1 : 0; z >= 0 && z<depth; z += dz> 0 ? -1 : 1) {
            for (int x = dx > 0 ? width - 1 : 0; x >= 0 && x<width; x += dx> 0 ? -1 : 1) {
                const int nx = x + dx, nz = z + dz;
                if (!free(nx, nz)) continue;
                bool turn = links[grid.Index(nx, nz)] != 0;
                if (dx != 0) {
                    turn = turn || (free(nx, nz + 1) && !free(x, nz + 1)) ||
                           (free(nx, nz - 1) && !free(x, nz - 1));
                } else {
                    turn = turn || (free(nx + 1, nz) && !free(nx + 1, z)) ||
                           (free(nx - 1, nz) && !free(nx - 1, z));
                }
                at(x, z, direction) = turn ? std::int16_t{1} : Extend(at(nx, nz, direction));
            }
        }
    }

    // Diagonal walks need both side cells free and stop where either straight walk from them finds a jump
    // point.
    for (int direction = 4; direction < 8; ++direction) {
        const auto [dx, dz] = kNavDirections[direction];
        const int alongX = DirectionIndex(dx, 0), alongZ = DirectionIndex(0, dz);
        for (int z = dz > 0 ? depth - 1 : 0; z >= 0 && z<depth; z += dz> 0 ? -1 : 1) {
            for (int x = 0; x < width; ++x) {
                const int nx = x + dx, nz = z + dz;
                if (!free(nx, z) || !free(x, nz) || !free(nx, nz)) continue;
                bool turn =
                    links[grid.Index(nx, nz)] != 0 || at(nx, nz, alongX) > 0 || at(nx, nz, alongZ) > 0;
                at(x, z, direction) = turn ? std::int16_t{1} : Extend(at(nx, nz, direction));
            }
        }
    }
}

}  // namespace engine
