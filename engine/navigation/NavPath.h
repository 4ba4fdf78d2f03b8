#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavPathStatus {
    // No query has filled the path yet.
    None,
    Complete,
    // The start or the destination is not near any walkable ground.
    Invalid,
    // Both ends are on walkable ground that no walk connects.
    Unreachable,
    // The search expanded its maximum number of nodes before reaching the destination.
    SearchLimitReached,
};

// The answer to a path query: the points to walk through, the start first and the destination last.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vector3> corners;
    int expandedNodes = 0;
    // The length of the cell-to-cell walk that the search settled on, before smoothing; 0 when the ends
    // see each other and no search ran.
    float gridLength = 0.0f;

    float Length() const {
        float total = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i)
            total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
    void Clear() {
        status = NavPathStatus::None;
        corners.clear();
        expandedNodes = 0;
        gridLength = 0.0f;
    }
};

}  // namespace engine
