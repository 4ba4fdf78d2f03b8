#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size. Faces belong to the box: a point on a face is
// contained, and boxes that only touch intersect.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    // Grows the size (not the extents) by `amount` on every axis; a negative amount shrinks it.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 point) const {
        Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // The point of the box nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const {
        Vector3 lo = min(), hi = max();
        return Vector3::Min(Vector3::Max(point, lo), hi);
    }
    // Squared distance from `point` to the box; 0 inside.
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
