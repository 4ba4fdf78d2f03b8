/*
 * Walks a cursor along x through the boxes and lifts it to a new floor whenever a row is full.
 */
#include "framework/tools/RowsUpBoundsMBArrangeChildren.h"

#include <algorithm>

namespace OrvexCore::Tools {

using engine::Vector3;

const std::vector<Vector3>& RowsUpBoundsMBArrangeChildren::GetChildrenPositions() {
    _result.clear();
    // At least 1, because the count is used as a divisor and a negative one would turn huge as
    // std::size_t.
    const std::size_t perRow = static_cast<std::size_t>(std::max(_countInRow, 1));
    Vector3 cursor = _start;
    float rowHeight = 0.0f;
    for (std::size_t i = 0; i < _bounds.size(); ++i) {
        if (i > 0 && i % perRow == 0) {
            // After boxes 1 and 3 high with a y gap of 0.5, the next floor is 3.5 higher.
            cursor = Vector3(_start.x, cursor.y + rowHeight + _gap.y, _start.z);
            rowHeight = 0.0f;
        }
        const engine::Bounds& box = _bounds[i];
        _result.push_back(cursor + Vector3(box.extents.x, box.extents.y, 0.0f) - box.center);
        cursor.x += box.size().x + _gap.x;
        rowHeight = std::max(rowHeight, box.size().y);
    }
    return _result;
}

}  // namespace OrvexCore::Tools
