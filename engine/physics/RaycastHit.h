#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Where a ray or a swept sphere first touched a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine
