#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box collider: `size` along the object's local axes, scaled by the transform.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::one(), Vector3 center = Vector3::zero());

    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    ColliderShape WorldShape() const override;

private:
    Vector3 size_;
};

}  // namespace engine
