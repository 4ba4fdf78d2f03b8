#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What the physics world keeps of one registered collider between steps: its shape and bounds as last
// read from the transform, its rigid body and its flags. `serial` is new at each registration, so a
// collider that is switched off and on again counts as a new one.
struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint32_t serial = 0;
    ColliderShape shape;
    Bounds bounds;
    Rigidbody* body = nullptr;
    Transform* linkedParent = nullptr;
    int layer = 0;     // always within 0..31
    int rawLayer = 0;  // the object's layer as last read
    bool trigger = false;
    bool controller = false;
    // False while the body's collision detection is off.
    bool active = true;
};

}  // namespace engine
