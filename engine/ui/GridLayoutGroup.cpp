/*
 * Sizes and places children in a grid of equal cells. CalculateSizes turns the child count and the
 * constraint into a number of cells, then into a length. SetLayout works out columns and rows,
 * wraps the children into lines along the start axis and mirrors the indices for the start corner.
 * In a flexible grid the height asked for depends on the current width, so the width has to be
 * settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Division rounded up, for b of at least 1: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = preferredCells = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            // With no children the division gives 0, and Extent of 0 cells would be minus one gap,
            // hence the floor of 1.
            minCells = preferredCells = std::max(1, CeilDiv(count, constraintCount_));
        } else {
            // A flexible grid can shrink to one column but prefers a near square: 7 children give
            // ceil(2.65) = 3 columns.
            preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        }
    } else {
        if (constraint_ == Constraint::FixedRowCount) {
            minCells = preferredCells = constraintCount_;
        } else {
            int columns = constraint_ == Constraint::FixedColumnCount ? constraintCount_ : FittingCells(0);
            minCells = preferredCells = std::max(1, CeilDiv(count, columns));
        }
    }
    return {padding + Extent(axis, minCells), padding + Extent(axis, preferredCells), 0.0f};
}

void GridLayoutGroup::SetLayout() {
    const auto& children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0 || !rectTransform()) return;

    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }

    const bool byRows = startAxis_ == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    const int lines = CeilDiv(count, perLine);
    // Every child is placed even when a fixed or fitted count leaves too few cells for them.
    const int shownColumns = byRows ? std::min(columns, count) : lines;
    const int shownRows = byRows ? lines : std::min(rows, count);

    // Alignment moves the block of cells in use, not the whole grid that would fit.
    const float startX = StartOffset(0, Extent(0, shownColumns));
    const float startY = StartOffset(1, Extent(1, shownRows));
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line filling rows, child 4 lands at x = 1, y = 1.
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Relies on the order of Corner: odd values are the right corners, 2 and 3 the lower ones.
        // In 3 shown columns, x = 0 becomes 2.
        if (corner % 2 == 1) x = shownColumns - 1 - x;
        if (corner / 2 == 1) y = shownRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, startX + (cellSize_.x + spacing_.x) * x,
                          cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, startY + (cellSize_.y + spacing_.y) * y,
                          cellSize_.y);
    }
}

// n cells take n * cell + (n - 1) * gap, so one gap is added to the room before dividing: 320 with
// cells of 100 and gaps of 10 gives 330 / 110 = 3.
int GridLayoutGroup::FittingCells(int axis) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 1;
    float available =
        axis == 0 ? rect->size().x - padding().horizontal() : rect->size().y - padding().vertical();
    float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    float gap = axis == 0 ? spacing_.x : spacing_.y;
    // A zero or negative step would make the division below meaningless.
    if (cell + gap <= 0.0f) return 1;
    // The small allowance keeps an exact fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    float gap = axis == 0 ? spacing_.x : spacing_.y;
    return cells * cell + (cells - 1) * gap;
}

}  // namespace engine
