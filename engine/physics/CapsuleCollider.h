#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule collider: a cylinder with hemispherical ends, `height` end to end along the local axis named
// by `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                             Vector3 center = Vector3::zero());

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    ColliderShape WorldShape() const override;

private:
    float radius_;
    float height_;
    int direction_ = 1;
};

}  // namespace engine
