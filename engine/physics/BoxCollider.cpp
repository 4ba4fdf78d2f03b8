/*
 * Derives the world box on request from a local size kept free of negative parts, the centre and
 * the transform.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : size_(Abs(size)) {
    SetCenter(center);
}

void BoxCollider::SetSize(Vector3 size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f)
        Log::Warning("BoxCollider on '" + name() + "': a negative size is used as its magnitude");
    size_ = Abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    // Half extents, made positive again because a mirrored scale is negative: size 2 at scale -3
    // gives a half extent of 3.
    Vector3 half = Abs(Vector3::Scale(size_, t.lossyScale())) * 0.5f;
    return ColliderShape::Box(t.TransformPoint(center()), t.rotation(), half);
}

}  // namespace engine
