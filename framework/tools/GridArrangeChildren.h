#pragma once

#include "engine/math/Vector3.h"
#include "framework/controllers/TinyBehaviourArrange.h"

namespace OrvexCore::Tools {

// Lays the children row by row in a grid: columns along x, rows along z. Children beyond rows x cols
// keep their positions.
class GridArrangeChildren : public Game::Behaviours::TinyBehaviourArrange {
public:
    void SetStart(engine::Vector3 start) { _start = start; }
    // Spacing between columns, along x.
    void SetGapV(float gap) { _gapV = gap; }
    // Spacing between rows, along z.
    void SetGapH(float gap) { _gapH = gap; }
    void SetCols(int cols) { _cols = cols; }
    void SetRows(int rows) { _rows = rows; }

protected:
    void ValidateInternal(bool animate) override;

private:
    engine::Vector3 _start;
    float _gapV = 1.0f;
    float _gapH = 1.0f;
    int _cols = 1;
    int _rows = 1;
};

}  // namespace OrvexCore::Tools
