/*
 * Sets each child's local position to the sum of a line point and a wave displacement, both
 * computed from its index; a zero wave frequency and offset leave the plain line.
 */
#include "framework/tools/LineArrangeChildren.h"

#include "engine/scene/Transform.h"
#include "framework/tools/ArrangeUtils.h"

namespace OrvexCore::Tools {

void LineArrangeChildren::ValidateInternal(bool) {
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        self.GetChild(i)->SetLocalPosition(
            ArrangeUtils::LineChildArrange(i, _start, _axis, _gap, _gapOffsetPerStep) +
            ArrangeUtils::WaveChildArrange(i, _waveAxis, _waveFrequency, _waveOffset));
    }
}

}  // namespace OrvexCore::Tools
