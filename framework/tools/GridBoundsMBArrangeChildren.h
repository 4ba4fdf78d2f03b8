#pragma once

#include "framework/tools/BoundsMBArrangeChildren.h"

namespace OrvexCore::Tools {

// Lays the boxes in a grid of equal cells sized from the first box: columns along x, rows along z, the
// gap between cells. Each box starts at its cell's corner on x and z and is centred on the start's height.
class GridBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    void SetColumns(int columns) { _columns = columns; }

protected:
    const std::vector<engine::Vector3>& GetChildrenPositions() override;

private:
    int _columns = 2;
};

}  // namespace OrvexCore::Tools
