/*
 * Works out positions by plain arithmetic and moves nothing itself; the arrangers apply the
 * results.
 */
#include "framework/tools/ArrangeUtils.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace OrvexCore::Tools {

using engine::Vector3;

Vector3 ArrangeUtils::LineChildArrange(int i, Vector3 start, Vector3 axis, float gap,
                                       float gapOffsetPerStep) {
    const float n = static_cast<float>(i);
    // With gap 1 and gapOffsetPerStep 0.5 the distances are 0, 1.5, 4 and 7.5, so neighbouring
    // gaps widen by 1, twice the offset.
    return start + axis * (n * gap + n * n * gapOffsetPerStep);
}

std::vector<Vector3> ArrangeUtils::LineChildrenArrange(const engine::Transform& transform, Vector3 start,
                                                       Vector3 axis, float gap, float gapOffsetPerStep) {
    std::vector<Vector3> positions;
    positions.reserve(transform.children().size());
    for (int i = 0; i < transform.childCount(); ++i) {
        positions.push_back(LineChildArrange(i, start, axis, gap, gapOffsetPerStep));
    }
    return positions;
}

Vector3 ArrangeUtils::WaveChildArrange(int i, Vector3 axis, float frequency, float offset) {
    // Counting from i + 1 means child 0 is already displaced when the frequency is not zero.
    return axis * std::sin(static_cast<float>(i + 1) * frequency + offset);
}

void ArrangeUtils::LinearArrangeBoundsNonAlloc(const std::vector<engine::Bounds>& bounds,
                                               std::vector<Vector3>& result, Vector3 axis, Vector3 gap,
                                               Vector3 start) {
    result.clear();
    Vector3 cursor = start;
    for (const engine::Bounds& box : bounds) {
        // Subtracting the centre turns a box position into a pivot position: size 2, centre 0.5
        // and cursor 0 give 0.5, and the box spans 0 to 2.
        result.push_back(cursor + Vector3::Scale(axis, box.extents) - box.center);
        // The gap is not scaled by the axis, so a component across the axis shifts each following
        // box sideways.
        cursor += gap + Vector3::Scale(axis, box.size());
    }
}

}  // namespace OrvexCore::Tools
