/*
 * Assigns children to cells by their index, one row after another, and sets their local positions
 * from _start.
 */
#include "framework/tools/GridArrangeChildren.h"

#include "engine/scene/Transform.h"

namespace OrvexCore::Tools {

void GridArrangeChildren::ValidateInternal(bool) {
    engine::Transform& self = transform();
    const int count = self.childCount();
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cols; ++c) {
            const int k = r * _cols + c;
            // With 3 columns, row 1 and column 2 hold child 5; the first cell without a child ends
            // the whole layout.
            if (k >= count) return;
            self.GetChild(k)->SetLocalPosition(
                _start + engine::Vector3(_gapV * static_cast<float>(c), 0.0f, _gapH * static_cast<float>(r)));
        }
    }
}

}  // namespace OrvexCore::Tools
