#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch. The normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    // Gap between the surfaces at the point; negative while they overlap.
    float separation = 0.0f;
};

// What a behaviour learns about a contact of its collider with another one, seen from its own side.
struct Collision {
    // The other collider, its rigid body (null for a static collider) and this side's collider.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Collider* thisCollider = nullptr;
    // This side's velocity minus the other's, at the contact.
    Vector3 relativeVelocity;
    // Impulse the contact gave this side during the step.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
