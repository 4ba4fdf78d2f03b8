#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace arcade {

// One maze as its level asset gives it: rows of cells, '#' a wall, 'S' where the ball starts, 'o' a
// coin, anything else floor; the first row is the far side (+z). Cells are `cellSize` wide, centred on
// the origin.
struct MazeLevel {
    std::vector<std::string> rows;
    float seconds = 30.0f;
    float cellSize = 1.0f;

    int width() const;
    int depth() const { return static_cast<int>(rows.size()); }
    bool IsWall(int column, int row) const;
    char At(int column, int row) const;
    engine::Vector3 CellCentre(int column, int row) const;
    // The cell under a world point, or none outside the maze.
    std::optional<std::pair<int, int>> CellAt(engine::Vector3 point) const;
    std::vector<std::pair<int, int>> Cells(char kind) const;

    // The "maze" section of a level asset; none, with `error` set, when it is missing or malformed
    // (rows of unequal length, no start, more than one start, no coin, the start not walled in).
    static std::optional<MazeLevel> Read(const nlohmann::json& asset, std::string& error);
};

}  // namespace arcade
