#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of every collider: a solid or trigger volume on a game object. It takes part in physics while it is
// active and enabled; its layer is the game object's layer. Subclasses give the shape in world space.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) {
        center_ = center;
        ShapeChanged();
    }
    int layer() const;

    // The rigid body moving this collider: the nearest active one on this object or its parents.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds from the transform as it is now.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The point of the collider nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    // The solid in world space, from the transform's position, rotation and lossy scale.
    virtual ColliderShape WorldShape() const = 0;

protected:
    Collider() = default;
    // Subclasses that override these must call them: they register with the physics world.
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a field their WorldShape reads changes: physics reads the shape again only
    // when it or the transform changed.
    void ShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    Vector3 center_;
    bool isTrigger_ = false;
    int proxy_ = -1;
    Rigidbody* body_ = nullptr;
    std::uint32_t shapeVersion_ = 0;
};

}  // namespace engine
