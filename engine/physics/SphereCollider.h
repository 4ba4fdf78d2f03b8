#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere collider; the radius grows with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3::zero());

    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape WorldShape() const override;

private:
    float radius_;
};

}  // namespace engine
