#pragma once

#include "framework/tools/BoundsMBArrangeChildren.h"

namespace OrvexCore::Tools {

// Stacks rows of boxes upwards: each row lays a fixed number of boxes edge to edge along x, standing on
// the row's floor; the next row's floor is the tallest box of the row plus the gap's y above it.
class RowsUpBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    void SetCountInRow(int count) { _countInRow = count; }

protected:
    const std::vector<engine::Vector3>& GetChildrenPositions() override;

private:
    int _countInRow = 3;
};

}  // namespace OrvexCore::Tools
