/*
 * Hands the boxes gathered by Prepare to the shared linear layout, which clears and refills the
 * inherited _result.
 */
#include "framework/tools/StraightBoundsMBArrangeChildren.h"

#include "framework/tools/ArrangeUtils.h"

namespace OrvexCore::Tools {

const std::vector<engine::Vector3>& StraightBoundsMBArrangeChildren::GetChildrenPositions() {
    ArrangeUtils::LinearArrangeBoundsNonAlloc(_bounds, _result, _axis, _gap, _start);
    return _result;
}

}  // namespace OrvexCore::Tools
