/*
 * Moves an upright capsule by sweeping it against solids gathered once at the start of each Move.
 * Move first pushes the capsule out of overlaps, then Passes splits the motion into an upward, a
 * sideways and a downward Slide, and a short sweep down looks for ground. All of this works on a
 * local copy of the shape; the transform gets the total displacement at the end. The flags kept
 * from one Move decide whether the next one may climb steps.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Hits where the capsule already touches and moves along or away from the surface do not stop it.
constexpr float kLeavingTolerance = 1e-3f;
// Overlaps no deeper than this are left alone.
constexpr float kPenetrationTolerance = 1e-4f;
// Limits how many surfaces one pass can be deflected by; motion still left after that is dropped.
constexpr int kSlideIterations = 4;

}  // namespace

CharacterController::CharacterController(float radius, float height, Vector3 center)
    : radius_(std::fabs(radius)), height_(std::fabs(height)) {
    SetCenter(center);
}

void CharacterController::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = std::fabs(height);
    ShapeChanged();
}

void CharacterController::SetStepOffset(float offset) {
    // Step offset, skin width, slope limit and least distance are not part of WorldShape, so their
    // setters don't call ShapeChanged.
    stepOffset_ = std::max(0.0f, offset);
}

void CharacterController::SetSkinWidth(float width) {
    // Never zero, so that a sweep stops a little short of the surface it hits.
    skinWidth_ = std::max(1e-4f, width);
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetMinMoveDistance(float distance) {
    minMoveDistance_ = std::max(0.0f, distance);
}

ColliderShape CharacterController::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    // A height below the diameter is raised to it, so `half` can't be negative: radius 0.5 and
    // height 0.6 give h = 1 and a sphere.
    float h = std::max(height_ * std::fabs(s.y), 2.0f * r);
    float half = 0.5f * h - r;
    Vector3 c = t.TransformPoint(center());
    return ColliderShape::Capsule(c - Vector3::up() * half, c + Vector3::up() * half, r);
}

bool CharacterController::Walkable(Vector3 normal) const {
    // Compares the normal's upward part with the cosine of the limit: at 45 degrees it must reach
    // about 0.7071. The margin lets a slope exactly at the limit pass despite rounding.
    return normal.y >= std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!enabledInLifecycle()) {
        // Warns once per controller, since Move is likely to be called every frame.
        if (!warnedInactive_)
            Log::Warning("CharacterController.Move on '" + name() +
                         "' while it is disabled or inactive; ignored");
        warnedInactive_ = true;
        return CollisionFlags::None;
    }
    if (!IsFinite(motion)) {
        Log::Error("CharacterController.Move on '" + name() + "': the motion is not finite; ignored");
        return flags_;
    }
    PhysicsWorld& world = engine().physics();
    world.MaybeAutoSync();
    ColliderShape capsule = WorldShape();
    // The capsule is only ever translated, so the change in p0 is the displacement of the whole
    // shape. It is taken before Depenetrate so that the push-out counts as well.
    const Vector3 start = capsule.p0;
    Bounds region = capsule.bounds();
    // Every later sweep tests only the solids found here, so the region allows for the motion, the
    // step and the settling reach.
    region.Expand(2.0f * (motion.magnitude() + stepOffset_ + 2.0f * skinWidth_ + 0.1f));
    world.GatherSolids(*this, region, solids_);
    Depenetrate(capsule);

    CollisionFlags flags = CollisionFlags::None;
    if (motion.magnitude() >= minMoveDistance_) {
        const bool across = motion.x != 0.0f || motion.z != 0.0f;
        const ColliderShape from = capsule;
        // isGrounded still reads the flags of the previous Move here.
        const bool stepping = isGrounded() && across && stepOffset_ > 0.0f;
        // A step that does not end on walkable ground (a steep slope, a ledge) is not taken.
        if (!Passes(capsule, motion, stepping ? stepOffset_ : 0.0f, flags) && stepping) {
            // The second try starts from the same place with cleared flags, so contacts met only
            // in the failed step are not reported.
            capsule = from;
            flags = CollisionFlags::None;
            Passes(capsule, motion, 0.0f, flags);
        }
    }
    // Upward motion is excluded, or the start of a jump would be pulled back to the ground.
    if (!HasFlag(flags, CollisionFlags::Below) && motion.y <= 0.0f) {
        // Settle onto ground within reach, so that walking on the level keeps the controller grounded.
        ShapeHit hit;
        if (SweepSolids(capsule, Vector3::down(), 2.0f * skinWidth_, hit) && hit.normal.y > 0.0f) {
            // Stops one skin width above the ground: with a skin of 0.08 the reach is 0.16, and
            // ground at 0.12 lowers the capsule by 0.04. Ground nearer than the skin moves nothing
            // but still sets Below.
            capsule = capsule.Translated(Vector3::down() * std::max(0.0f, hit.distance - skinWidth_));
            flags = flags | CollisionFlags::Below;
        }
    }

    const Vector3 displacement = capsule.p0 - start;
    transform().SetPosition(transform().position() + displacement);
    world.RefreshProxy(*this);
    const float dt = engine().time().deltaTime();
    velocity_ = dt > 0.0f ? displacement / dt : Vector3::zero();
    flags_ = flags;
    return flags;
}

// Up by the step offset, across, then down again, so that a step lower than the offset is climbed. True
// when the move ended standing on walkable ground.
bool CharacterController::Passes(ColliderShape& capsule, Vector3 motion, float stepUp,
                                 CollisionFlags& flags) {
    bool landed = false;
    const float up = stepUp + std::max(motion.y, 0.0f);
    float rose = 0.0f;
    if (up > 0.0f) rose = Slide(capsule, Vector3::up() * up, Pass::Up, flags, landed).y;
    // Only the step's share of the rise is given back on the way down. With stepUp 0.3 and
    // motion.y 0.5 a free rise is 0.8, of which 0.3 is returned, leaving 0.5. Under a ceiling that
    // allows 0.2, the credit is just 0.2.
    const float credit = std::min(stepUp, std::max(rose, 0.0f));
    Slide(capsule, Vector3(motion.x, 0.0f, motion.z), Pass::Side, flags, landed);
    const float down = credit + std::max(-motion.y, 0.0f);
    if (down > 0.0f) Slide(capsule, Vector3::down() * down, Pass::Down, flags, landed);
    return landed;
}

// Moves the capsule until the motion is used up or blocked, bending the rest along each surface it
// hits, and returns the displacement achieved.
Vector3 CharacterController::Slide(ColliderShape& capsule, Vector3 motion, Pass pass, CollisionFlags& flags,
                                   bool& landed) {
    const Vector3 start = capsule.p0;
    Vector3 remaining = motion;
    Vector3 lastNormal;
    bool hadNormal = false;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float distance = remaining.magnitude();
        if (distance < 1e-6f) break;
        const Vector3 dir = remaining / distance;
        ShapeHit hit;
        if (!SweepSolids(capsule, dir, distance, hit)) {
            capsule = capsule.Translated(remaining);
            break;
        }
        // The skin is measured along the direction of travel: a hit at 0.5 with a skin of 0.08
        // moves the capsule 0.42, and a hit inside the skin moves it 0.
        const float travel = std::max(0.0f, hit.distance - skinWidth_);
        capsule = capsule.Translated(dir * travel);
        flags = flags | (pass == Pass::Up     ? CollisionFlags::Above
                         : pass == Pass::Down ? CollisionFlags::Below
                                              : CollisionFlags::Sides);
        Vector3 normal = hit.normal;
        if (pass == Pass::Up) break;
        // Landing ends the pass, so the controller doesn't creep down walkable slopes; on steeper
        // ones it goes on and slides.
        if (pass == Pass::Down && Walkable(normal)) {
            landed = true;
            break;
        }
        if (pass == Pass::Side && !Walkable(normal)) {
            // A wall or a slope too steep to climb: slide along it without rising.
            Vector3 flat(normal.x, 0.0f, normal.z);
            if (flat.sqrMagnitude() > 1e-8f) normal = flat.normalized();
        }
        remaining = dir * (distance - travel);
        // Removes the part that points into the surface. On a walkable slope this turns sideways
        // motion uphill: (1, 0, 0) against normal (-0.6, 0.8, 0) becomes (0.64, 0.48, 0).
        remaining -= normal * Vector3::Dot(remaining, normal);
        if (hadNormal && Vector3::Dot(remaining, lastNormal) < 0.0f) {
            // Pressed between two surfaces: only their crease is left to move along.
            Vector3 crease = Vector3::Cross(lastNormal, normal);
            remaining = crease.sqrMagnitude() > 1e-8f
                            ? crease.normalized() * Vector3::Dot(remaining, crease.normalized())
                            : Vector3::zero();
        }
        lastNormal = normal;
        hadNormal = true;
        // Stops once the rest no longer leads forward along the requested motion, which would
        // otherwise make the capsule jitter in corners.
        if (Vector3::Dot(remaining, motion) <= 0.0f) break;
    }
    return capsule.p0 - start;
}

bool CharacterController::SweepSolids(const ColliderShape& capsule, Vector3 direction, float distance,
                                      ShapeHit& hit) const {
    bool found = false;
    for (const ColliderShape& solid : solids_) {
        ShapeHit h;
        if (!geometry::Sweep(capsule, direction, distance, solid, h)) continue;
        // A surface already touched blocks only motion into it; without this the capsule would
        // stick to what it touches.
        if (h.startedInside && Vector3::Dot(direction, h.normal) >= -kLeavingTolerance) continue;
        // The nearest hit wins; at equal distance, the surface faced more directly does.
        if (!found || h.distance < hit.distance ||
            (h.distance == hit.distance &&
             Vector3::Dot(h.normal, direction) < Vector3::Dot(hit.normal, direction))) {
            hit = h;
            found = true;
        }
    }
    return found;
}

void CharacterController::Depenetrate(ColliderShape& capsule) const {
    // Leaving one solid can push the capsule into another, so the list is gone through again, up
    // to four times.
    for (int iteration = 0; iteration < 4; ++iteration) {
        bool pushed = false;
        for (const ColliderShape& solid : solids_) {
            ShapeSeparation s = geometry::Separate(capsule, solid);
            if (s.distance >= -kPenetrationTolerance) continue;
            // An overlap has a negative distance: -0.02 gives a push of 0.021, which ends just
            // clear of the surface.
            capsule = capsule.Translated(s.normal * (1e-3f - s.distance));
            pushed = true;
        }
        if (!pushed) break;
    }
}

}  // namespace engine
