#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's solid in world space: a sphere, a capsule (a segment swept by a radius) or an oriented box.
// Spheres are capsules whose segment has no length, so every round pair is a segment-segment question.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    Vector3 p0;  // sphere centre, capsule segment start, box centre
    Vector3 p1;  // capsule segment end; p0 for spheres and boxes
    float radius = 0.0f;
    std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};  // box, unit length
    Vector3 halfExtents;                                                               // box

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Capsule(Vector3 start, Vector3 end, float radius);
    static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);

    bool round() const { return kind != Kind::Box; }
    Vector3 center() const { return (p0 + p1) * 0.5f; }
    Bounds bounds() const;
    ColliderShape Translated(Vector3 offset) const;
    Vector3 ToBoxLocal(Vector3 worldPoint) const;
    Vector3 FromBoxLocal(Vector3 localPoint) const;
};

// How far shape A is from shape B. A negative distance is a penetration depth; the normal points from B
// towards A (the way to push A out) and the point lies between the two surfaces.
struct ShapeSeparation {
    float distance = 0.0f;
    Vector3 normal = Vector3::up();
    Vector3 point;
};

// A hit of a ray or of a moving round shape: distance travelled, surface normal and contact point.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 normal = Vector3::up();
    Vector3 point;
    // The moving shape already touched or overlapped the target where it started.
    bool startedInside = false;
};

namespace geometry {

// Closest points of segments [p1, q1] and [p2, q2]; returns their squared distance.
float ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst,
                            Vector3& onSecond);
// Closest points of segment [p, q] and a solid box; returns their squared distance (0 when they meet).
float ClosestSegmentBox(Vector3 p, Vector3 q, const ColliderShape& box, Vector3& onSegment, Vector3& onBox);

bool Overlap(const ColliderShape& a, const ColliderShape& b);
ShapeSeparation Separate(const ColliderShape& a, const ColliderShape& b);
// Signed distance of a point from a shape's surface (negative inside), with the outward normal.
ShapeSeparation PointSeparation(Vector3 point, const ColliderShape& shape);
Vector3 ClosestPoint(const ColliderShape& shape, Vector3 point);
// Contact points of two boxes that overlap or are less than `margin` apart, with normals from b towards a;
// returns how many were written (at most eight).
int BoxContacts(const ColliderShape& a, const ColliderShape& b, float margin, ShapeSeparation out[8]);

// A ray starting inside the shape does not hit it. `direction` must be of unit length.
bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit);
// Sweeps a round shape along a unit direction; reports the first touch within maxDistance. A start that
// already touches the target is reported with startedInside and distance 0.
bool Sweep(const ColliderShape& moving, Vector3 direction, float maxDistance, const ColliderShape& target,
           ShapeHit& hit);

}  // namespace geometry

}  // namespace engine
