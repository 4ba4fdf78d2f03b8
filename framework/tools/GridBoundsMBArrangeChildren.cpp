/*
 * Computes one position per collected box in a grid whose cell size comes from the first box, so a
 * larger box later on can reach into its neighbour's cell.
 */
#include "framework/tools/GridBoundsMBArrangeChildren.h"

#include <algorithm>

namespace OrvexCore::Tools {

using engine::Vector3;

const std::vector<Vector3>& GridBoundsMBArrangeChildren::GetChildrenPositions() {
    _result.clear();
    if (_bounds.empty()) return _result;
    // Keeps the remainder and the division below from dividing by zero.
    const int columns = std::max(_columns, 1);
    const Vector3 cell = _bounds.front().size();
    const Vector3 flat(1.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _bounds.size(); ++i) {
        // With 2 columns, box 3 lands in column 1, row 1.
        const float column = static_cast<float>(static_cast<int>(i) % columns);
        const float row = static_cast<float>(static_cast<int>(i) / columns);
        const Vector3 corner = _start + Vector3(column * (cell.x + _gap.x), 0.0f, row * (cell.z + _gap.z));
        _result.push_back(corner + Vector3::Scale(flat, _bounds[i].extents) - _bounds[i].center);
    }
    return _result;
}

}  // namespace OrvexCore::Tools
