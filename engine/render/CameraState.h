#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a camera is, where it looks and how wide it sees.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;

    // Position and field of view linearly, rotation along the shortest arc.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine
