/*
 * Parses and checks a maze, and converts between grid cells and positions around the maze's
 * centre. Read is the gate: it returns a level only after shape, numbers, start, coins and border
 * have passed, and the other methods lean on that, above all on rows of equal length. Columns grow
 * towards +x while rows grow towards -z, so both conversions flip the sign for rows.
 */
#include "arcade/MazeLevel.h"

#include <cmath>

namespace arcade {

int MazeLevel::width() const {
    return rows.empty() ? 0 : static_cast<int>(rows.front().size());
}

char MazeLevel::At(int column, int row) const {
    // Outside counts as wall, so callers can probe a neighbouring cell without checking bounds
    // first.
    if (row < 0 || row >= depth() || column < 0 || column >= width()) return '#';
    return rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool MazeLevel::IsWall(int column, int row) const {
    return At(column, row) == '#';
}

engine::Vector3 MazeLevel::CellCentre(int column, int row) const {
    // With 5 columns of size 1, column 0 lies at -2 and column 4 at 2; with 4 columns the first
    // lies at -1.5. Row 0 of 5 gets z = 2.
    const float x = (static_cast<float>(column) - (static_cast<float>(width()) - 1.0f) * 0.5f) * cellSize;
    const float z = ((static_cast<float>(depth()) - 1.0f) * 0.5f - static_cast<float>(row)) * cellSize;
    return {x, 0.0f, z};
}

std::optional<std::pair<int, int>> MazeLevel::CellAt(engine::Vector3 point) const {
    // Inverts CellCentre, with half the width added because cells start half a cell before their
    // centre: for 5 columns, x = -2 gives 0.5 and so column 0. Floor matters just outside: x =
    // -2.6 gives -0.1, which a plain cast would turn into column 0 instead of -1.
    const int column = static_cast<int>(std::floor(point.x / cellSize + static_cast<float>(width()) * 0.5f));
    const int row = static_cast<int>(std::floor(static_cast<float>(depth()) * 0.5f - point.z / cellSize));
    if (row < 0 || row >= depth() || column < 0 || column >= width()) return std::nullopt;
    return std::pair{column, row};
}

std::vector<std::pair<int, int>> MazeLevel::Cells(char kind) const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < depth(); ++row)
        for (int column = 0; column < width(); ++column)
            if (At(column, row) == kind) cells.emplace_back(column, row);
    return cells;
}

std::optional<MazeLevel> MazeLevel::Read(const nlohmann::json& asset, std::string& error) {
    const nlohmann::json* maze = asset.is_object() && asset.contains("maze") ? &asset["maze"] : nullptr;
    if (!maze || !maze->is_object()) {
        error = "it has no \"maze\" section";
        return std::nullopt;
    }
    MazeLevel level;
    // A missing key becomes a null value, which the array check below rejects.
    const nlohmann::json rows = maze->value("rows", nlohmann::json());
    if (!rows.is_array() || rows.empty()) {
        error = "\"maze.rows\" is not a list of rows";
        return std::nullopt;
    }
    for (const nlohmann::json& row : rows) {
        if (!row.is_string() || row.get<std::string>().empty()) {
            error = "a row of \"maze.rows\" is not a text";
            return std::nullopt;
        }
        level.rows.push_back(row.get<std::string>());
        // The first row is compared with itself and sets the length for the rest; At indexes each
        // row by that width.
        if (level.rows.back().size() != level.rows.front().size()) {
            error = "the rows of \"maze.rows\" differ in length";
            return std::nullopt;
        }
    }
    // Left-out numbers fall back to the struct's defaults, which pass the check below.
    const nlohmann::json seconds = maze->value("seconds", nlohmann::json(level.seconds));
    const nlohmann::json cell = maze->value("cellSize", nlohmann::json(level.cellSize));
    // The type is tested before the value, because get throws on a non-number. A positive cell
    // size also keeps CellAt from dividing by zero.
    if (!seconds.is_number() || seconds.get<float>() <= 0.0f || !cell.is_number() ||
        cell.get<float>() <= 0.0f) {
        error = "\"maze.seconds\" and \"maze.cellSize\" must be positive numbers";
        return std::nullopt;
    }
    level.seconds = seconds.get<float>();
    level.cellSize = cell.get<float>();
    const auto starts = level.Cells('S');
    if (starts.size() != 1) {
        error = "the maze needs exactly one start 'S'";
        return std::nullopt;
    }
    if (level.Cells('o').empty()) {
        error = "the maze has no coin 'o'";
        return std::nullopt;
    }
    for (int row = 0; row < level.depth(); ++row) {
        for (int column = 0; column < level.width(); ++column) {
            const bool edge =
                row == 0 || column == 0 || row == level.depth() - 1 || column == level.width() - 1;
            // A closed border keeps the ball inside, and also rules out a start or coin on the
            // edge.
            if (edge && !level.IsWall(column, row)) {
                error = "the maze's outer cells must all be walls '#'";
                return std::nullopt;
            }
        }
    }
    return level;
}

}  // namespace arcade
