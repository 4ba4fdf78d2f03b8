/*
 * Builds spheres, capsules and oriented boxes in world space and answers geometric queries on
 * them: bounds, overlap, signed separation, box contact points, rays and sweeps. Queries branch on
 * round() first: a round shape is reduced to its core segment plus a radius and solved by closest
 * points, while a pair of boxes is solved by separating axes. Separate chooses between these
 * routes, and Sweep calls it again and again as the shape advances. No state is kept between
 * calls, but the results rely on box axes being perpendicular and of unit length.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Against a squared length this means a length of 1e-6; ClosestSegmentBox and RayBox also compare
// it with plain direction components.
constexpr float kTiny = 1e-12f;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Only axes on which the point lies beyond a face add to the sum, so a point inside gives 0. For p
// = (3, 0, 0) and half extents of 1 the excesses are 2, -1 and -1, and the result is 4.
float SqrDistancePointBoxLocal(const float p[3], const Vector3& e) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float over = std::fabs(p[i]) - e[i];
        if (over > 0.0f) sum += over * over;
    }
    return sum;
}

// Projection of a box onto a unit axis: half width around the projected centre.
float BoxRadiusOn(const ColliderShape& box, Vector3 axis) {
    return box.halfExtents.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

// The point of a box furthest along `direction`.
Vector3 BoxSupport(const ColliderShape& box, Vector3 direction) {
    Vector3 p = box.p0;
    // A zero dot product takes the positive side, so a direction square to a face yields one
    // corner of that face, not its centre.
    for (int i = 0; i < 3; ++i)
        p += box.axes[i] *
             (Vector3::Dot(box.axes[i], direction) >= 0.0f ? box.halfExtents[i] : -box.halfExtents[i]);
    return p;
}

// Separating-axis test of two boxes. On overlap, `depth` and `normal` (from b towards a) give the smallest
// push that separates them; otherwise `depth` is minus the widest gap found. `axis` tells which axis won:
// 0..2 a face of a, 3..5 a face of b, 6 + 3i + j the cross product of a's axis i and b's axis j.
bool BoxBoxSat(const ColliderShape& a, const ColliderShape& b, float& depth, Vector3& normal, int& axis) {
    // Runs from b to a, so turning each axis to agree with it makes the normal point towards a.
    const Vector3 d = a.p0 - b.p0;
    constexpr float kNone = std::numeric_limits<float>::max();
    // Scores weigh each axis by its bias; the depths and gaps reported are the true ones.
    float overlapScore = kNone, gapScore = -kNone;
    float bestOverlap = 0.0f, widestGap = 0.0f;
    Vector3 bestAxis = Vector3::up(), gapAxis = Vector3::up();
    int bestIndex = 0, gapIndex = 0;
    auto test = [&](Vector3 candidate, float bias, float slack, int index) {
        float len2 = candidate.sqrMagnitude();
        // Nearly parallel edges have a cross product close to zero, which gives no usable
        // direction; the face axes cover that case.
        if (len2 < 1e-8f) return;
        candidate = candidate / std::sqrt(len2);
        float along = Vector3::Dot(d, candidate);
        // With half widths of 1 and 1, centres 1.5 apart overlap by 0.5, and centres 3 apart give
        // -1, a gap of 1.
        float overlap = BoxRadiusOn(a, candidate) + BoxRadiusOn(b, candidate) - std::fabs(along);
        Vector3 oriented = along >= 0.0f ? candidate : -candidate;
        if (overlap < 0.0f) {
            // Dividing by the bias and subtracting the slack lowers the score of a less preferred
            // axis, so it must show a clearly wider gap to win.
            if (-overlap / bias - slack > gapScore) {
                gapScore = -overlap / bias - slack;
                widestGap = -overlap;
                gapAxis = oriented;
                gapIndex = index;
            }
        } else if (overlap * bias + slack < overlapScore) {
            overlapScore = overlap * bias + slack;
            bestOverlap = overlap;
            bestAxis = oriented;
            bestIndex = index;
        }
    };
    // b's faces first, and a's faces only when clearly better, so that the reference face of a resting
    // pair does not flip from step to step; edge axes are trusted less again, so that boxes lying on each
    // other keep face normals.
    for (int i = 0; i < 3; ++i) test(b.axes[i], 1.0f, 0.0f, 3 + i);
    // With an overlap of 0.1 on a face of b, a face of a wins only below about 0.0978, since
    // 0.0978 * 1.02 + 0.0002 is just under 0.1.
    for (int i = 0; i < 3; ++i) test(a.axes[i], 1.02f, 2e-4f, i);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) test(Vector3::Cross(a.axes[i], b.axes[j]), 1.05f, 5e-4f, 6 + 3 * i + j);
    // One separating axis is enough to prove the boxes apart, so a gap overrides whatever overlaps
    // the other axes found.
    if (gapScore > -kNone) {
        depth = -widestGap;
        normal = gapAxis;
        axis = gapIndex;
        return false;
    }
    depth = bestOverlap;
    normal = bestAxis;
    axis = bestIndex;
    return true;
}

bool BoxBoxSat(const ColliderShape& a, const ColliderShape& b, float& depth, Vector3& normal) {
    int axis;
    return BoxBoxSat(a, b, depth, normal, axis);
}

// The separating-axis test alone, stopping at the first axis that separates.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    constexpr float kParallel = 1e-6f;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // For nearly parallel edges both sides of the cross-axis tests shrink towards zero,
            // where rounding could show a false gap. The small addition tips such cases towards
            // overlap.
            AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
        }
    // Runs from a to b, opposite to BoxBoxSat; the sign does not matter because the tests compare
    // absolute values.
    const Vector3 d = b.p0 - a.p0;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        float rb = eb.x * AbsR[i][0] + eb.y * AbsR[i][1] + eb.z * AbsR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea.x * AbsR[0][j] + ea.y * AbsR[1][j] + ea.z * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        // In a's frame the cross product of axis 0 and b's axis j is (0, -R[2][j], R[1][j]). The
        // component along axis i drops out, so only i1 and i2 appear below.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Penetration of a round shape whose core segment reaches into a box, by separating axes.
ShapeSeparation RoundIntoBox(const ColliderShape& round, const ColliderShape& box, Vector3 contact) {
    Vector3 axes[6];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = box.axes[i];
    Vector3 segment = round.p1 - round.p0;
    // A sphere's segment has no length, so it is tested against the three face axes only.
    if (segment.sqrMagnitude() > kTiny) {
        for (int i = 0; i < 3; ++i) {
            Vector3 c = Vector3::Cross(segment, box.axes[i]);
            // The limit scales with the segment's squared length, so an edge counts as parallel by
            // its angle, whatever the capsule's length.
            if (c.sqrMagnitude() > 1e-8f * segment.sqrMagnitude()) axes[count++] = c.normalized();
        }
    }
    ShapeSeparation best;
    best.distance = -std::numeric_limits<float>::max();
    best.point = contact;
    for (int i = 0; i < count; ++i) {
        Vector3 axis = axes[i];
        float s0 = Vector3::Dot(round.p0, axis), s1 = Vector3::Dot(round.p1, axis);
        float segMin = std::min(s0, s1) - round.radius, segMax = std::max(s0, s1) + round.radius;
        float c = Vector3::Dot(box.p0, axis), r = BoxRadiusOn(box, axis);
        // pushUp moves the round shape along the axis until its low end clears the box's high end;
        // pushDown is the opposite way out. For a box spanning -1 to 1 and a sphere of radius 0.5
        // at 0.8, they are 0.7 and 2.3, so the depth is 0.7 along +axis.
        float pushUp = c + r - segMin, pushDown = segMax - (c - r);
        float depth = std::min(pushUp, pushDown);
        // Distances are negative here, so the greatest one is the shallowest way out.
        if (-depth > best.distance) {
            best.distance = -depth;
            best.normal = pushUp <= pushDown ? axis : -axis;
        }
    }
    return best;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.p0 = s.p1 = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 start, Vector3 end, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.p0 = start;
    s.p1 = end;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    // p1 repeats p0 so that center(), the mean of the two, also holds for a box.
    s.p0 = s.p1 = center;
    s.axes = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    s.halfExtents = halfExtents;
    return s;
}

Bounds ColliderShape::bounds() const {
    if (round()) {
        Vector3 r(radius, radius, radius);
        return Bounds::FromMinMax(Vector3::Min(p0, p1) - r, Vector3::Max(p0, p1) + r);
    }
    // Each half extent reaches along a world axis by the size of its axis' component there. A box
    // with half extents of 1 turned 45 degrees about up reaches 0.707 + 0.707 = 1.414 along x.
    Vector3 extent;
    for (int i = 0; i < 3; ++i)
        extent[i] = halfExtents.x * std::fabs(axes[0][i]) + halfExtents.y * std::fabs(axes[1][i]) +
                    halfExtents.z * std::fabs(axes[2][i]);
    return Bounds(p0, extent * 2.0f);
}

ColliderShape ColliderShape::Translated(Vector3 offset) const {
    ColliderShape s = *this;
    s.p0 += offset;
    s.p1 += offset;
    return s;
}

// Plain dot products undo FromBoxLocal because the axes are perpendicular and of unit length; they
// also keep distances equal in both spaces.
Vector3 ColliderShape::ToBoxLocal(Vector3 worldPoint) const {
    Vector3 rel = worldPoint - p0;
    return {Vector3::Dot(rel, axes[0]), Vector3::Dot(rel, axes[1]), Vector3::Dot(rel, axes[2])};
}

Vector3 ColliderShape::FromBoxLocal(Vector3 localPoint) const {
    return p0 + axes[0] * localPoint.x + axes[1] * localPoint.y + axes[2] * localPoint.z;
}

namespace geometry {

float ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst,
                            Vector3& onSecond) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Segments too short to have a direction are treated as points, which keeps a and e out of the
    // divisions below when they are near zero.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // On parallel lines the denominator vanishes and no single s is best, so s starts at 0
            // and the steps below settle t. The limit is relative to a * e, so it depends on the
            // angle and not on the lengths.
            s = denom > 1e-9f * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
            // The best t for the chosen s. Once t has to be clamped to an end, s no longer fits
            // and is solved again for that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s clamps
            // from 1.5 to 1, t comes out as -0.5 and becomes 0, s stays 1, and the squared
            // distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
    return (onFirst - onSecond).sqrMagnitude();
}

// The squared distance along the segment is convex and piecewise quadratic, with pieces ending where the
// segment crosses a face plane, so the minimum of each piece can be solved exactly.
float ClosestSegmentBox(Vector3 p, Vector3 q, const ColliderShape& box, Vector3& onSegment, Vector3& onBox) {
    const Vector3 local0 = box.ToBoxLocal(p);
    const Vector3 delta = q - p;
    // A segment this short is handled as a point: clamping it into the box gives the nearest box
    // point.
    if (delta.sqrMagnitude() <= kTiny) {
        Vector3 clamped = Vector3::Min(Vector3::Max(local0, -box.halfExtents), box.halfExtents);
        onSegment = p;
        onBox = box.FromBoxLocal(clamped);
        return (local0 - clamped).sqrMagnitude();
    }
    float P[3], D[3];
    for (int i = 0; i < 3; ++i) {
        P[i] = local0[i];
        D[i] = Vector3::Dot(delta, box.axes[i]);
    }
    // Room for the two ends and up to two face crossings on each of three axes.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0.0f;
    breaks[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment that runs along this pair of faces never crosses them, and the division below
        // would blow up.
        if (std::fabs(D[i]) <= kTiny) continue;
        for (float side : {-box.halfExtents[i], box.halfExtents[i]}) {
            float s = (side - P[i]) / D[i];
            if (s > 0.0f && s < 1.0f) breaks[n++] = s;
        }
    }
    // At most eight values: an insertion sort (std::sort trips a bounds warning on arrays this small).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
    float best = std::numeric_limits<float>::max(), bestS = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const float s0 = breaks[k], s1 = breaks[k + 1];
        // No face plane is crossed within a piece, so its midpoint tells which faces are exceeded
        // all along it.
        const float mid = 0.5f * (s0 + s1);
        float A = 0.0f, B = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float x = P[i] + mid * D[i];
            float e = box.halfExtents[i];
            if (x > e) {
                // The squared distance over the piece is A * s^2 + 2 * B * s plus a constant,
                // which is least at s = -B / A.
                A += D[i] * D[i];
                B += D[i] * (P[i] - e);
            } else if (x < -e) {
                A += D[i] * D[i];
                B += D[i] * (P[i] + e);
            }
        }
        // With A near zero the distance is constant over the piece, so its start will do. For a
        // local segment from (-3, 2, 0) to (3, 2, 0) and half extents of 1, the first piece gives
        // A = 36, B = -12 and s = 1/3 with f = 1; the middle piece only equals that, so 1/3 is
        // kept.
        float s = A > kTiny ? std::clamp(-B / A, s0, s1) : s0;
        float at[3] = {P[0] + s * D[0], P[1] + s * D[1], P[2] + s * D[2]};
        float f = SqrDistancePointBoxLocal(at, box.halfExtents);
        if (f < best) {
            best = f;
            bestS = s;
        }
    }
    onSegment = p + delta * bestS;
    Vector3 local = box.ToBoxLocal(onSegment);
    Vector3 clamped = Vector3::Min(Vector3::Max(local, -box.halfExtents), box.halfExtents);
    onBox = box.FromBoxLocal(clamped);
    return best;
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    Vector3 ca, cb;
    if (a.round() && b.round()) {
        float reach = a.radius + b.radius;
        // Comparing squares avoids a root, and the equality makes shapes that just touch count as
        // overlapping.
        return ClosestSegmentSegment(a.p0, a.p1, b.p0, b.p1, ca, cb) <= reach * reach;
    }
    if (a.round()) return ClosestSegmentBox(a.p0, a.p1, b, ca, cb) <= a.radius * a.radius;
    if (b.round()) return ClosestSegmentBox(b.p0, b.p1, a, cb, ca) <= b.radius * b.radius;
    return BoxesOverlap(a, b);
}

ShapeSeparation Separate(const ColliderShape& a, const ColliderShape& b) {
    ShapeSeparation out;
    Vector3 ca, cb;
    if (a.round() && b.round()) {
        float d2 = ClosestSegmentSegment(a.p0, a.p1, b.p0, b.p1, ca, cb);
        float d = std::sqrt(d2);
        // When the cores meet there is no direction between them, so up stands in and the depth is
        // the sum of the radii.
        out.normal = d > 1e-6f ? (ca - cb) / d : Vector3::up();
        out.distance = d - a.radius - b.radius;
        // Halfway between the two surfaces. With radii of 1, b at 0 and a at 1.5, the distance is
        // -0.5 and the point lies at 0.75, midway between 0.5 and 1.
        out.point = cb + out.normal * (b.radius + 0.5f * out.distance);
        return out;
    }
    if (a.round()) {
        float d2 = ClosestSegmentBox(a.p0, a.p1, b, ca, cb);
        // Once the core is within 1e-5 of the box, the difference of the closest points is too
        // short to give a reliable normal, so RoundIntoBox takes over.
        if (d2 > 1e-10f) {
            float d = std::sqrt(d2);
            out.normal = (ca - cb) / d;
            out.distance = d - a.radius;
            out.point = cb + out.normal * (0.5f * out.distance);
            return out;
        }
        return RoundIntoBox(a, b, cb);
    }
    if (b.round()) {
        // The swapped call has the round shape first, so it recurses only once. Distance and point
        // do not depend on the order; only the normal must be turned.
        ShapeSeparation flipped = Separate(b, a);
        flipped.normal = -flipped.normal;
        return flipped;
    }
    float depth;
    Vector3 normal;
    // For boxes that are apart this yields the widest gap along a tested axis, which never exceeds
    // the true distance but can be less, as between two corners.
    BoxBoxSat(a, b, depth, normal);
    out.normal = normal;
    out.distance = -depth;
    out.point = BoxSupport(a, -normal);
    return out;
}

ShapeSeparation PointSeparation(Vector3 point, const ColliderShape& shape) {
    ShapeSeparation out;
    if (shape.round()) {
        Vector3 onCore, onPoint;
        // The point is passed as a segment without length, so the same solver serves.
        float d = std::sqrt(ClosestSegmentSegment(shape.p0, shape.p1, point, point, onCore, onPoint));
        out.normal = d > 1e-6f ? (point - onCore) / d : Vector3::up();
        out.distance = d - shape.radius;
        out.point = onCore + out.normal * shape.radius;
        return out;
    }
    Vector3 local = shape.ToBoxLocal(point);
    const Vector3& e = shape.halfExtents;
    Vector3 clamped = Vector3::Min(Vector3::Max(local, -e), e);
    Vector3 diff = local - clamped;
    float d2 = diff.sqrMagnitude();
    // Outside the box the offset from the clamped point gives the normal, which is turned from box
    // space back to world space.
    if (d2 > 0.0f) {
        float d = std::sqrt(d2);
        Vector3 n = diff / d;
        out.normal = shape.axes[0] * n.x + shape.axes[1] * n.y + shape.axes[2] * n.z;
        out.distance = d;
        out.point = shape.FromBoxLocal(clamped);
        return out;
    }
    // Inside, the nearest face is the one with the least negative excess. For local (0.9, 0.2, 0)
    // and half extents of 1 the excesses are -0.1, -0.8 and -1, so the distance is -0.1 and the
    // surface point is (1, 0.2, 0).
    int axis = 0;
    float best = -std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        float over = std::fabs(local[i]) - e[i];
        if (over > best) {
            best = over;
            axis = i;
        }
    }
    float sign = local[axis] >= 0.0f ? 1.0f : -1.0f;
    out.distance = best;
    out.normal = shape.axes[axis] * sign;
    Vector3 surface = local;
    surface[axis] = e[axis] * sign;
    out.point = shape.FromBoxLocal(surface);
    return out;
}

// Face contact: the incident face of one box clipped by the side planes of the other box's reference face.
// Edge contact: the closest points of the two edges that meet.
int BoxContacts(const ColliderShape& a, const ColliderShape& b, float margin, ShapeSeparation out[8]) {
    float depth;
    Vector3 normal;
    int axis;
    BoxBoxSat(a, b, depth, normal, axis);
    // The depth is negative for boxes that are apart, so a gap of up to the margin still yields
    // contacts.
    if (-depth > margin) return 0;
    if (axis >= 6) {
        // Undoes the numbering 6 + 3i + j: axis 10 gives i = 1 and j = 1.
        const int i = (axis - 6) / 3, j = (axis - 6) % 3;
        Vector3 onA = BoxSupport(a, -normal), onB = BoxSupport(b, normal);
        // Support points are corners; slide them to the middle of the edges that carry them.
        onA -= a.axes[i] * (Vector3::Dot(onA - a.p0, a.axes[i]));
        onB -= b.axes[j] * (Vector3::Dot(onB - b.p0, b.axes[j]));
        Vector3 ca, cb;
        ClosestSegmentSegment(onA - a.axes[i] * a.halfExtents[i], onA + a.axes[i] * a.halfExtents[i],
                              onB - b.axes[j] * b.halfExtents[j], onB + b.axes[j] * b.halfExtents[j], ca, cb);
        out[0] = {-depth, normal, (ca + cb) * 0.5f};
        return 1;
    }
    const bool referenceIsB = axis >= 3;
    const ColliderShape& ref = referenceIsB ? b : a;
    const ColliderShape& inc = referenceIsB ? a : b;
    const int r = referenceIsB ? axis - 3 : axis;
    const Vector3 faceNormal =
        referenceIsB ? normal : -normal;  // out of the reference box, towards the other
    // Tells whether the touching face lies on the positive or negative end of the reference axis.
    const float side = Vector3::Dot(ref.axes[r], faceNormal) >= 0.0f ? 1.0f : -1.0f;
    const Vector3 faceCenter = ref.p0 + ref.axes[r] * (side * ref.halfExtents[r]);
    const int u = (r + 1) % 3, v = (r + 2) % 3;

    int k = 0;
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        float alignment = std::fabs(Vector3::Dot(inc.axes[i], faceNormal));
        if (alignment > best) {
            best = alignment;
            k = i;
        }
    }
    // The incident face is the one turned most directly against the reference face, so an axis
    // that points along faceNormal contributes its negative side.
    const float incSide = Vector3::Dot(inc.axes[k], faceNormal) > 0.0f ? -1.0f : 1.0f;
    const Vector3 incCenter = inc.p0 + inc.axes[k] * (incSide * inc.halfExtents[k]);
    const int ku = (k + 1) % 3, kv = (k + 2) % 3;
    const Vector3 du = inc.axes[ku] * inc.halfExtents[ku], dv = inc.axes[kv] * inc.halfExtents[kv];
    // The corners go round the face in order; clip relies on neighbours in the array being joined
    // by an edge.
    Vector3 polygon[8] = {incCenter + du + dv, incCenter - du + dv, incCenter - du - dv, incCenter + du - dv};
    int count = 4;

    auto clip = [&](Vector3 planeNormal, float offset) {
        // Each of the four side planes may add a corner to the initial four, which fills the eight
        // places; the n < 8 tests hold that limit.
        Vector3 kept[8];
        int n = 0;
        for (int i = 0; i < count && n < 8; ++i) {
            const Vector3 p = polygon[i], q = polygon[(i + 1) % count];
            const float dp = Vector3::Dot(p, planeNormal) - offset,
                        dq = Vector3::Dot(q, planeNormal) - offset;
            if (dp <= 0.0f) kept[n++] = p;
            // The signs differ here, so dp - dq cannot be zero. With dp = -1 and dq = 3 the
            // crossing is a quarter of the way from p to q.
            if ((dp < 0.0f) != (dq < 0.0f) && n < 8) kept[n++] = p + (q - p) * (dp / (dp - dq));
        }
        count = n;
        for (int i = 0; i < n; ++i) polygon[i] = kept[i];
    };
    for (int axisIndex : {u, v}) {
        const Vector3 n = ref.axes[axisIndex];
        const float c = Vector3::Dot(ref.p0, n), e = ref.halfExtents[axisIndex];
        clip(n, c + e);
        // The low side uses a flipped normal, so that inside is again the negative side. With c =
        // 5 and e = 1 the two planes keep 4 to 6.
        clip(-n, -(c - e));
    }
    int contacts = 0;
    for (int i = 0; i < count; ++i) {
        const float separation = Vector3::Dot(polygon[i] - faceCenter, faceNormal);
        // Corners below the reference face have negative separation and are kept; only those too
        // far above it are dropped.
        if (separation > margin) continue;
        // Half the separation is taken back, which puts the point midway between corner and face.
        // The reported normal still runs from b to a, whichever box is the reference.
        out[contacts++] = {separation, normal, polygon[i] - faceNormal * (0.5f * separation)};
    }
    return contacts;
}

Vector3 ClosestPoint(const ColliderShape& shape, Vector3 point) {
    if (shape.round()) {
        Vector3 onCore, onPoint;
        float d = std::sqrt(ClosestSegmentSegment(shape.p0, shape.p1, point, point, onCore, onPoint));
        // Returning here also keeps d above zero for the division below.
        if (d <= shape.radius) return point;
        return onCore + (point - onCore) * (shape.radius / d);
    }
    Vector3 local = shape.ToBoxLocal(point);
    return shape.FromBoxLocal(Vector3::Min(Vector3::Max(local, -shape.halfExtents), shape.halfExtents));
}

namespace {

bool RaySphere(Vector3 center, float radius, Vector3 origin, Vector3 dir, float& t) {
    Vector3 m = origin - center;
    float b = Vector3::Dot(m, dir);
    float c = m.sqrMagnitude() - radius * radius;
    // The origin is outside and the ray points away from the centre, so it cannot hit.
    if (c > 0.0f && b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    // From inside, the nearer root is negative and counts as a miss. For a centre 5 ahead and
    // radius 1, b = -5 and c = 24, so t = 5 - 1 = 4.
    return t >= 0.0f;
}

bool RayRound(const ColliderShape& s, Vector3 origin, Vector3 dir, float& t, Vector3& normal) {
    Vector3 onCore, onPoint;
    if (ClosestSegmentSegment(s.p0, s.p1, origin, origin, onCore, onPoint) <= s.radius * s.radius)
        return false;
    float best = std::numeric_limits<float>::max();
    float candidate;
    // A capsule's surface is made of two end spheres and a cylinder wall; the nearest hit among
    // them wins.
    for (Vector3 end : {s.p0, s.p1}) {
        if (RaySphere(end, s.radius, origin, dir, candidate) && candidate < best) {
            best = candidate;
            normal = (origin + dir * candidate - end).normalized();
        }
    }
    Vector3 axis = s.p1 - s.p0;
    float length = axis.magnitude();
    if (length > 1e-6f) {
        Vector3 u = axis / length;
        Vector3 m = origin - s.p0;
        Vector3 mPerp = m - u * Vector3::Dot(m, u);
        Vector3 dPerp = dir - u * Vector3::Dot(dir, u);
        float a = dPerp.sqrMagnitude();
        // A ray parallel to the axis can only meet the end spheres, and a would be a near-zero
        // divisor.
        if (a > kTiny) {
            float b = Vector3::Dot(mPerp, dPerp);
            float c = mPerp.sqrMagnitude() - s.radius * s.radius;
            float disc = b * b - a * c;
            if (disc >= 0.0f) {
                candidate = (-b - std::sqrt(disc)) / a;
                float h = Vector3::Dot(m + dir * candidate, u);
                // h is how far along the segment the wall was hit. Beyond either end the infinite
                // cylinder is not part of the capsule.
                if (candidate >= 0.0f && h >= 0.0f && h <= length && candidate < best) {
                    best = candidate;
                    Vector3 hitPoint = origin + dir * candidate;
                    normal = (hitPoint - (s.p0 + u * h)).normalized();
                }
            }
        }
    }
    if (best == std::numeric_limits<float>::max()) return false;
    t = best;
    return true;
}

bool RayBox(const ColliderShape& box, Vector3 origin, Vector3 dir, float& t, Vector3& normal) {
    Vector3 o = box.ToBoxLocal(origin);
    Vector3 d{Vector3::Dot(dir, box.axes[0]), Vector3::Dot(dir, box.axes[1]), Vector3::Dot(dir, box.axes[2])};
    const Vector3& e = box.halfExtents;
    if (std::fabs(o.x) <= e.x && std::fabs(o.y) <= e.y && std::fabs(o.z) <= e.z) return false;
    float tMin = -std::numeric_limits<float>::max(), tMax = std::numeric_limits<float>::max();
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses outright or is not limited by them.
        if (std::fabs(d[i]) < kTiny) {
            if (std::fabs(o[i]) > e[i]) return false;
            continue;
        }
        float t1 = (-e[i] - o[i]) / d[i], t2 = (e[i] - o[i]) / d[i];
        float enter = std::min(t1, t2), exit = std::max(t1, t2);
        // The ray is in the box only once it is between all three pairs of faces, so the last one
        // entered is the face hit. From local (-3, 0, 0) along +x with half extents of 1, it
        // enters at 2 through the -x face.
        if (enter > tMin) {
            tMin = enter;
            enterAxis = i;
            enterSign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, exit);
        // Leaving one pair of faces before entering another means the ray passes by the box.
        if (tMin > tMax) return false;
    }
    if (enterAxis < 0 || tMin < 0.0f) return false;
    t = tMin;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace

bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
             ShapeHit& hit) {
    float t = 0.0f;
    Vector3 normal;
    bool found = shape.round() ? RayRound(shape, origin, direction, t, normal)
                               : RayBox(shape, origin, direction, t, normal);
    // A miss leaves the caller's hit untouched.
    if (!found || t > maxDistance) return false;
    hit.distance = t;
    hit.normal = normal;
    hit.point = origin + direction * t;
    hit.startedInside = false;
    return true;
}

// Conservative advancement: the moving shape may always travel the current gap without touching.
bool Sweep(const ColliderShape& moving, Vector3 direction, float maxDistance, const ColliderShape& target,
           ShapeHit& hit) {
    constexpr float kTouch = 1e-4f;
    float t = 0.0f;
    for (int i = 0; i < 64; ++i) {
        // Each step moves the original shape by the whole distance so far, so rounding does not
        // build up in its position.
        ShapeSeparation s = Separate(moving.Translated(direction * t), target);
        if (s.distance <= kTouch) {
            hit.distance = t;
            hit.normal = s.normal;
            hit.point = s.point;
            hit.startedInside = i == 0;
            return true;
        }
        // For a sphere of radius 1 heading straight for another whose centre is 5 away, the first
        // gap is 3 and the second step finds the touch at t = 3. On slanting paths the gap closes
        // more slowly and takes more steps.
        t += s.distance;
        if (t > maxDistance) return false;
    }
    // Reached when 64 steps neither touch nor pass maxDistance, as a nearly grazing path can do.
    // The place reached is reported as a hit, with the separation measured there.
    ShapeSeparation s = Separate(moving.Translated(direction * t), target);
    hit.distance = t;
    hit.normal = s.normal;
    hit.point = s.point;
    hit.startedInside = false;
    return true;
}

}  // namespace geometry

}  // namespace engine
