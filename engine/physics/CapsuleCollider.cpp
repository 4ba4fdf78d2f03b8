/*
 * Holds a capsule's local measures as magnitudes and works out the world capsule on request as a
 * segment and a radius. The setters that change a measure call ShapeChanged afterwards.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, Vector3 center)
    : radius_(std::fabs(radius)), height_(std::fabs(height)) {
    SetCenter(center);
    // A bad direction leaves direction_ at its default of 1.
    if (direction >= 0 && direction <= 2)
        direction_ = direction;
    else
        Log::Error("CapsuleCollider: direction " + std::to_string(direction) +
                   " is not 0 (X), 1 (Y) or 2 (Z); using 1");
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0.0f)
        Log::Warning("CapsuleCollider on '" + name() + "': a negative radius is used as its magnitude");
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f)
        Log::Warning("CapsuleCollider on '" + name() + "': a negative height is used as its magnitude");
    height_ = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // direction_ indexes vector components in WorldShape, so a value outside 0 to 2 must not be
    // stored.
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                   " is not 0 (X), 1 (Y) or 2 (Z); keeping " + std::to_string(direction_));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float along = std::fabs(s[direction_]);
    // The other two axes, wrapping round: direction 1 gives 2 and 0. The larger scale wins, as a
    // capsule has a single radius.
    float across = std::max(std::fabs(s[(direction_ + 1) % 3]), std::fabs(s[(direction_ + 2) % 3]));
    float r = radius_ * across;
    // Half the segment between the end-sphere centres. Radius 0.5 and height 2 at scale 1 give
    // 0.5; a height of 0.5 would give -0.25, so it becomes 0 and the shape is a sphere.
    float half = std::max(0.0f, 0.5f * height_ * along - r);
    Vector3 axis;
    axis[direction_] = 1.0f;
    axis = t.rotation() * axis;
    Vector3 c = t.TransformPoint(center());
    return ColliderShape::Capsule(c - axis * half, c + axis * half, r);
}

}  // namespace engine
