#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The upright capsule that carries a walking character. Move sweeps it through the world: it slides along
// solid colliders, climbs steps up to stepOffset while on the ground, treats slopes steeper than slopeLimit
// as walls, keeps skinWidth away from surfaces and reports what it touched. Every move is swept, so no speed
// carries it through a wall. It ignores triggers, its own object's colliders and what its children carry.
// The capsule stays upright whatever the transform's rotation.
class CharacterController : public Collider {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2.0f, Vector3 center = Vector3::zero());

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);
    // Degrees.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // Shorter moves are not made; the ground is still checked.
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance);

    CollisionFlags Move(Vector3 motion);
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last move's displacement over the frame time it was made in.
    Vector3 velocity() const { return velocity_; }

    ColliderShape WorldShape() const override;

private:
    enum class Pass { Up, Side, Down };

    bool Passes(ColliderShape& capsule, Vector3 motion, float stepUp, CollisionFlags& flags);
    Vector3 Slide(ColliderShape& capsule, Vector3 motion, Pass pass, CollisionFlags& flags, bool& landed);
    bool SweepSolids(const ColliderShape& capsule, Vector3 direction, float distance, ShapeHit& hit) const;
    void Depenetrate(ColliderShape& capsule) const;
    bool Walkable(Vector3 normal) const;

    float radius_;
    float height_;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float slopeLimit_ = 45.0f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    bool warnedInactive_ = false;
    std::vector<ColliderShape> solids_;
};

}  // namespace engine
