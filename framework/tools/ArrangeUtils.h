#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace OrvexCore::Tools {

// The positions of the arrangers, as plain functions of an index or a list of boxes.
class ArrangeUtils {
public:
    // Child i of a line whose gap grows by gapOffsetPerStep per child: at distance
    // i * gap + i^2 * gapOffsetPerStep from start along axis.
    static engine::Vector3 LineChildArrange(int i, engine::Vector3 start, engine::Vector3 axis, float gap,
                                            float gapOffsetPerStep);
    // LineChildArrange for every child of the transform, in order.
    static std::vector<engine::Vector3> LineChildrenArrange(const engine::Transform& transform,
                                                            engine::Vector3 start, engine::Vector3 axis,
                                                            float gap, float gapOffsetPerStep);
    // The wave displacement of child i: axis * sin((i + 1) * frequency + offset).
    static engine::Vector3 WaveChildArrange(int i, engine::Vector3 axis, float frequency, float offset);
    // Lays the boxes edge to edge along the axis from start, gap between them, each offset so that its box
    // (not its pivot) begins at the cursor. Fills result (cleared first) with one position per box.
    static void LinearArrangeBoundsNonAlloc(const std::vector<engine::Bounds>& bounds,
                                            std::vector<engine::Vector3>& result, engine::Vector3 axis,
                                            engine::Vector3 gap, engine::Vector3 start);
};

}  // namespace OrvexCore::Tools
