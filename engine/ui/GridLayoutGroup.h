#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a grid of equal cells, filling rows (or columns) from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) {
        cellSize_ = value;
        SettingsChanged();
    }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) {
        spacing_ = value;
        SettingsChanged();
    }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value) {
        startCorner_ = value;
        SettingsChanged();
    }
    // The direction the cells fill first.
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value) {
        startAxis_ = value;
        SettingsChanged();
    }
    // Flexible fits as many cells per row (or column) as the rectangle holds.
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) {
        constraint_ = value;
        SettingsChanged();
    }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value) {
        constraintCount_ = value < 1 ? 1 : value;
        SettingsChanged();
    }

    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout() override;

private:
    // Cells that fit along an axis of the current rectangle (at least 1).
    int FittingCells(int axis) const;
    float Extent(int axis, int cells) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
