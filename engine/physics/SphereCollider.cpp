/*
 * Keeps a sphere's radius as a magnitude and works out its world shape from the transform on each
 * call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

SphereCollider::SphereCollider(float radius, Vector3 center) : radius_(std::fabs(radius)) {
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f)
        Log::Warning("SphereCollider on '" + name() + "': a negative radius is used as its magnitude");
    radius_ = std::fabs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    // Absolute values keep the radius of a mirrored object positive: a scale of (1, -3, 2) turns a
    // radius of 0.5 into 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(t.TransformPoint(center()), radius_ * scale);
}

}  // namespace engine
