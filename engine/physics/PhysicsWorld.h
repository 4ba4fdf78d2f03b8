#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class CharacterController;
class Collider;
class Engine;
class GameObject;
class Rigidbody;

// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Colliders, bodies and trigger/collision callbacks of one engine.
//
// Each fixed step reads the poses of all colliders from their transforms, simulates the dynamic bodies,
// then compares the overlapping and touching pairs with the last step's and calls OnTriggerEnter/Stay/Exit
// and OnCollisionEnter/Stay/Exit on the enabled behaviours of both objects (and of the objects of their
// rigid bodies). A trigger fires with any other collider, solid or trigger, as long as one of the two can
// move: it has a rigid body (kinematic will do) or is a character controller. Zones laid on floors and
// walls therefore stay quiet, while characters, which carry a controller or a kinematic body, are heard.
// Collision callbacks come from contacts of dynamic bodies.
// Colliders of one object or one rigid body never pair, nor do layers the matrix ignores. A collider that
// is deactivated, disabled or destroyed leaves its pairs without an exit; back on, it enters afresh.
class PhysicsWorld {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }
    // Layers are 0..31; by default every layer collides with every layer.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // A solid horizontal plane for rigid bodies and character controllers; queries and triggers ignore it.
    void SetFloorPlane(bool enabled, float height = 0.0f);
    bool floorPlaneEnabled() const { return floorEnabled_; }
    float floorPlaneHeight() const { return floorHeight_; }
    // Share of the approach speed a dynamic body keeps when it bounces, and the speed below which it does
    // not bounce at all.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);
    float bounceThreshold() const { return bounceThreshold_; }
    void SetBounceThreshold(float speed) { bounceThreshold_ = speed > 0.0f ? speed : 0.0f; }
    float friction() const { return friction_; }
    void SetFriction(float value) { friction_ = value > 0.0f ? value : 0.0f; }
    float broadPhaseCellSize() const { return grids_[0].cellSize(); }
    void SetBroadPhaseCellSize(float size);
    // On (the default), queries and controller moves first read every collider's pose from its transform,
    // so they see objects moved since the last step. Off, they see the poses of the last step.
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool sync) { autoSyncTransforms_ = sync; }
    void SyncTransforms();

    // Colliders touching the sphere, written into `results` (nothing is allocated); returns how many were
    // written. When more overlap than fit, the first registered ones are kept.
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider along the ray. Colliders that contain the origin are not hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first, as many as fit; returns how many were written.
    int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a sphere of `radius` touches when swept along the ray. Colliders the sphere
    // overlaps where it starts are not hit.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether the last step (or a callback since) keeps `collider` in a trigger pair with a collider whose
    // callbacks `listener` hears: one on that object, or one carried by a rigid body on it. False once
    // either collider left the world, even if it is back since.
    bool InTriggerWith(const Collider& collider, const GameObject& listener) const;
    // New each time the collider joins the world; 0 while it is not in it.
    std::uint32_t RegistrationOf(const Collider& collider) const;

    int colliderCount() const { return liveColliders_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Called by colliders and rigid bodies as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    friend class CharacterController;
    friend class ContactSolver;

    // poses and links
    void SyncProxy(int slot);
    void SyncAll();
    void MaybeAutoSync();
    void QuerySolids(const Bounds& bounds, std::vector<int>& out);
    void Link(int slot);
    Rigidbody* FindBody(const Collider& collider) const;
    void MoveKinematicBodies(float dt);
    bool LayersCollide(int layerA, int layerB) const;
    bool CanPair(const ColliderProxy& a, const ColliderProxy& b) const;
    bool SeesTriggers(QueryTriggerInteraction triggers) const;
    bool Accepts(const ColliderProxy& p, int layerMask, QueryTriggerInteraction triggers) const;
    int ValidLayer(int layer, const Collider& collider) const;

    // the step's pairs
    void FindTriggerPairs();
    void QueueChanges(PairTracker& tracker, std::vector<ColliderPair>& found, bool triggers);

    // casts
    int Cast(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
             float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool nearestOnly);

    // for the character controller
    void GatherSolids(const CharacterController& controller, const Bounds& region,
                      std::vector<ColliderShape>& out);
    void RefreshProxy(Collider& collider);
    ColliderShape FloorShape() const;

    std::vector<ColliderProxy> proxies_;
    std::vector<int> freeSlots_;
    int liveColliders_ = 0;
    std::uint32_t nextSerial_ = 1;
    std::vector<Rigidbody*> bodies_;
    // Fixed solids, moving solids (on a rigid body, or controllers) and triggers live in separate grids: a
    // trigger that cannot move only looks for moving colliders, and contacts and controllers want solids.
    enum Grid { kFixedSolids, kMovingSolids, kTriggers };
    std::array<SpatialGrid, 3> grids_;
    ContactSolver solver_;

    std::array<std::uint32_t, 32> layerMasks_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool floorEnabled_ = false;
    float floorHeight_ = 0.0f;
    float bounciness_ = 0.1f;
    float bounceThreshold_ = 1.0f;
    float friction_ = 0.6f;
    bool autoSyncTransforms_ = true;

    PairTracker triggerPairs_;
    PairTracker collisionPairs_;
    std::vector<ColliderPair> found_;
    std::vector<ColliderPair> touching_;
    std::vector<CollisionDetail> details_;
    std::vector<int> candidates_;
    std::vector<RaycastHit> castHits_;
    ContactDispatcher dispatcher_;
};

}  // namespace engine
