/*
 * Keeps a table of collider proxies in step with the scene, advances the simulation over it and
 * answers overlap, ray and sphere queries from it. A registered collider holds a slot in
 * `proxies_`; the slot number is what the grids, the pair trackers and the rigid bodies store, so
 * slots are reused but not shifted. A step applies pending body targets, syncs the proxies, runs
 * the solver, finds trigger pairs, and lets the dispatcher deliver the changes last. Queries sync
 * first if auto sync is on, then filter and test the same proxies. `candidates_` and `castHits_`
 * are scratch buffers shared between calls, so their content does not outlive the call that filled
 * them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/events/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Expects a layer within 0..31, which the proxies guarantee through ValidLayer. The mask is
// shifted as unsigned so that kAllLayers (-1) reads as 32 set bits. The default raycast mask has
// bit 2 clear, so layer 2 fails here and layer 3 passes.
bool InLayerMask(int layerMask, int layer) {
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u;
}

// Whether a ray meets a box within maxDistance.
bool RayThroughBounds(Vector3 origin, Vector3 dir, float maxDistance, const Bounds& bounds) {
    // Slab test: the ray's interval [tMin, tMax] is cut down by the box's extent on one axis after
    // another, and the ray misses as soon as the interval is empty. Starting at 0 rejects boxes
    // behind the origin and accepts a box that contains it.
    Vector3 lo = bounds.min(), hi = bounds.max();
    float tMin = 0.0f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this axis cannot enter or leave the slab, so the origin must already
        // lie between its faces. Dividing by such a small component would give infinities or NaN.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / dir[i];
        float t1 = (lo[i] - origin[i]) * inv, t2 = (hi[i] - origin[i]) * inv;
        // With a negative direction the ray meets the upper face first. From x = 5 along -1, a box
        // over 1..3 gives t1 = 4 and t2 = 2, swapped to enter at 2 and leave at 4.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

// Distance at which a ray leaves the box: the larger t of each axis is its far face, and the
// smallest of these is the exit. It does not check that the ray meets the box at all, so the
// caller does that first with RayThroughBounds.
float RayExitDistance(Vector3 origin, Vector3 dir, const Bounds& bounds) {
    Vector3 lo = bounds.min(), hi = bounds.max();
    float tMax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) continue;
        float inv = 1.0f / dir[i];
        tMax = std::min(tMax, std::max((lo[i] - origin[i]) * inv, (hi[i] - origin[i]) * inv));
    }
    return tMax;
}

}  // namespace

// The solver's constructor just stores the address of this world, so it can be handed over while
// later members, such as the layer masks, are not set yet.
PhysicsWorld::PhysicsWorld(Engine&) : solver_(*this) {
    layerMasks_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The layers serve as array indices and shift counts below, so both must be in range before
    // either row is touched.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("PhysicsWorld.IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " +
                   std::to_string(layerB) + " must both be within 0..31");
        return;
    }
    // Both rows change together to keep the matrix symmetric, which lets LayersCollide look at a
    // single row. Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    if (ignore) {
        layerMasks_[static_cast<size_t>(layerA)] &= ~(1u << layerB);
        layerMasks_[static_cast<size_t>(layerB)] &= ~(1u << layerA);
    } else {
        layerMasks_[static_cast<size_t>(layerA)] |= 1u << layerB;
        layerMasks_[static_cast<size_t>(layerB)] |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // An invalid layer counts as not ignored, without an error in the log.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return !LayersCollide(layerA, layerB);
}

// Does no range check: layers must have been through ValidLayer or an explicit test, as an index
// outside 0..31 would read past the array.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return (layerMasks_[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsWorld::SetFloorPlane(bool enabled, float height) {
    floorEnabled_ = enabled;
    // A NaN or infinite height would spoil the floor box built from it, so it becomes 0; the
    // enabled flag is taken as given.
    floorHeight_ = std::isfinite(height) ? height : 0.0f;
}

void PhysicsWorld::SetBroadPhaseCellSize(float size) {
    // The grids share one size, which is why the getter can read it from the first grid.
    for (SpatialGrid& grid : grids_) grid.SetCellSize(size);
}

void PhysicsWorld::SetBounciness(float value) {
    bounciness_ = std::clamp(value, 0.0f, 1.0f);
}

// A deep box rather than a plane, so that the floor goes through the same shape code as any collider.
ColliderShape PhysicsWorld::FloorShape() const {
    // The centre sits half the depth below the floor, so the top face lies exactly at the floor
    // height: at height 2 the centre is at y = -98 and the box spans -198..2. Sideways it reaches
    // 10000 units from the world origin.
    constexpr float kHalfDepth = 100.0f, kHalfWidth = 1e4f;
    return ColliderShape::Box({0.0f, floorHeight_ - kHalfDepth, 0.0f}, Quaternion::identity(),
                              {kHalfWidth, kHalfDepth, kHalfWidth});
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& collider) {
    // Registering twice is harmless to the table: the second call finds the slot already set and
    // returns.
    if (collider.proxy_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    // The reference is taken after the possible `emplace_back`, which may move the whole array.
    ColliderProxy& proxy = proxies_[static_cast<size_t>(slot)];
    proxy = ColliderProxy{};
    proxy.collider = &collider;
    proxy.object = &collider.gameObject();
    // Serials grow with each registration, so they tell apart two colliders that held the same
    // slot in turn. On overflow 0 is skipped, because RegistrationOf uses it for a collider
    // outside the world.
    proxy.serial = nextSerial_++;
    if (nextSerial_ == 0) nextSerial_ = 1;
    proxy.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    proxy.layer = ValidLayer(collider.layer(), collider);
    proxy.rawLayer = collider.layer();
    collider.proxy_ = slot;
    ++liveColliders_;
    // Link comes before SyncProxy, which needs the body to decide whether the collider is movable,
    // whether it is active and which grid it belongs in.
    Link(slot);
    SyncProxy(slot);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const int slot = collider.proxy_;
    if (slot < 0) return;
    // A negative grid means the slot was not placed in any. Grid entries, pairs and the body's
    // list must all let go of the slot before it is freed, or the next collider to get it would
    // inherit them.
    if (proxies_[static_cast<size_t>(slot)].grid >= 0)
        grids_[static_cast<size_t>(proxies_[static_cast<size_t>(slot)].grid)].Remove(slot);
    triggerPairs_.Drop(slot);
    collisionPairs_.Drop(slot);
    ColliderProxy& proxy = proxies_[static_cast<size_t>(slot)];
    if (proxy.body) std::erase(proxy.body->colliders_, slot);
    // Resetting the proxy clears its collider pointer, the mark by which loops over the table skip
    // a free slot.
    proxy = ColliderProxy{};
    freeSlots_.push_back(slot);
    collider.proxy_ = -1;
    collider.body_ = nullptr;
    --liveColliders_;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    // The slot must be set before the Link calls below, since FindBody passes over bodies without
    // one. A collider beneath a nearer registered body keeps that body, because the search goes
    // upwards from the collider.
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true))
        if (collider->proxy_ >= 0) Link(collider->proxy_);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    const int slot = body.slot_;
    if (slot < 0) return;
    // Removes by moving the last body into the gap: taking A out of [A, B, C] leaves [C, B], with
    // C's slot now 0. So the order of `bodies_` is not stable.
    bodies_[static_cast<size_t>(slot)] = bodies_.back();
    bodies_[static_cast<size_t>(slot)]->slot_ = slot;
    bodies_.pop_back();
    // Must follow the slot update above: when this body is itself the last one, that update writes
    // the old slot back into it. It also hides the body from FindBody during the relinking below.
    body.slot_ = -1;
    std::vector<int> carried;
    // Taken out of the body first, so that relinking does not alter the list being walked.
    carried.swap(body.colliders_);
    for (int proxySlot : carried) {
        ColliderProxy& proxy = proxies_[static_cast<size_t>(proxySlot)];
        // Both pointers are cleared before Link, which returns early if no other body is found
        // above the collider and would then leave them as they were.
        proxy.body = nullptr;
        proxy.collider->body_ = nullptr;
        Link(proxySlot);
    }
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    // Walks from the collider's own object up to the root, so the nearest registered body wins.
    // Bodies with a negative slot are passed over.
    for (Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->slot_ >= 0) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Link(int slot) {
    ColliderProxy& proxy = proxies_[static_cast<size_t>(slot)];
    Collider& collider = *proxy.collider;
    // Recorded even if the body turns out the same; otherwise SyncProxy would see a changed parent
    // and search the hierarchy again at every sync.
    proxy.linkedParent = collider.transform().parent();
    Rigidbody* body = FindBody(collider);
    if (body == proxy.body) return;
    // The old body's list, the proxy, the collider and the new body's list change together, so
    // that a slot is listed by the one body its proxy names.
    if (proxy.body) std::erase(proxy.body->colliders_, slot);
    proxy.body = body;
    collider.body_ = body;
    if (body) body->colliders_.push_back(slot);
}

int PhysicsWorld::ValidLayer(int layer, const Collider& collider) const {
    if (layer >= 0 && layer <= 31) return layer;
    Log::Error("Collider on '" + collider.name() + "': layer " + std::to_string(layer) +
               " is outside 0..31; it acts as layer 0");
    return 0;
}

// ---------------------------------------------------------------- poses

void PhysicsWorld::SyncProxy(int slot) {
    ColliderProxy& proxy = proxies_[static_cast<size_t>(slot)];
    Collider& collider = *proxy.collider;
    const Transform& transform = collider.transform();
    // Reparenting can put the collider under another body, so the link is renewed before the body
    // is read further down.
    if (transform.parent() != proxy.linkedParent) Link(slot);
    // Most colliders stand still: their shape, bounds and grid cells are read again only once their
    // transform (or one above it) or their own shape changed.
    const std::uint64_t stamp = transform.chainStamp();
    const bool reshape =
        !proxy.shaped || stamp != proxy.poseStamp || collider.shapeVersion_ != proxy.shapeVersion;
    if (reshape) {
        proxy.shape = collider.WorldShape();
        proxy.bounds = proxy.shape.bounds();
        proxy.poseStamp = stamp;
        proxy.shapeVersion = collider.shapeVersion_;
        proxy.shaped = true;
    }
    const int layer = collider.layer();
    // Compares the layer as the collider gave it, not the corrected one. A collider on layer 40
    // acts as layer 0; comparing 40 with 0 would log the same error at every sync.
    if (layer != proxy.rawLayer) {
        proxy.rawLayer = layer;
        proxy.layer = ValidLayer(layer, collider);
    }
    proxy.listeners.Refresh(*proxy.object);
    proxy.trigger = collider.isTrigger();
    proxy.movable = proxy.body || proxy.controller;
    if (reshape) {
        // Finiteness can change only with the shape, so it is tested on a reshape, and the error
        // is logged when a collider turns from finite to not finite rather than at every sync.
        const bool finite = IsFinite(proxy.bounds.center) && IsFinite(proxy.bounds.extents);
        if (!finite && proxy.finite)
            Log::Error(
                "Collider on '" + collider.name() +
                "': its position, rotation or scale is not finite; it takes no part in physics until mended");
        proxy.finite = finite;
    }
    // Worked out at every sync, because the body's `detectCollisions` can change without any
    // reshape.
    proxy.active = proxy.finite && (!proxy.body || proxy.body->detectCollisions());
    // Being a trigger takes precedence over being movable, so a moving trigger lies in the trigger
    // grid and not among the moving solids.
    const int grid = proxy.trigger ? kTriggers : proxy.movable ? kMovingSolids : kFixedSolids;
    if (!reshape && grid == proxy.grid) return;
    // A change of kind, such as a fixed solid gaining a rigid body, must take the slot out of its
    // old grid, or queries would still find it there.
    if (proxy.grid >= 0 && proxy.grid != grid) grids_[static_cast<size_t>(proxy.grid)].Remove(slot);
    proxy.grid = grid;
    grids_[static_cast<size_t>(grid)].Update(slot, proxy.bounds);
}

void PhysicsWorld::SyncAll() {
    for (size_t slot = 0; slot < proxies_.size(); ++slot)
        if (proxies_[slot].collider) SyncProxy(static_cast<int>(slot));
}

void PhysicsWorld::SyncTransforms() {
    SyncAll();
}

void PhysicsWorld::QuerySolids(const Bounds& bounds, std::vector<int>& out) {
    // Appends to `out` without clearing it. A collider lies in one grid at a time, so the second
    // query does not repeat slots of the first.
    grids_[kFixedSolids].Query(bounds, out);
    grids_[kMovingSolids].Query(bounds, out);
}

void PhysicsWorld::MaybeAutoSync() {
    if (autoSyncTransforms_) SyncAll();
}

void PhysicsWorld::RefreshProxy(Collider& collider) {
    // Syncs this one collider whatever the auto sync setting; outside the world it does nothing.
    if (collider.proxy_ >= 0) SyncProxy(collider.proxy_);
}

// A kinematic body moves with the velocity of its MovePosition; a transform set directly is a teleport and
// pushes nothing.
void PhysicsWorld::MoveKinematicBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        // Clears last step's velocity, so a kinematic body without a new target counts as standing
        // still.
        if (body->isKinematic_) body->velocity_ = Vector3::zero();
        if (!body->targetPosition_ && !body->targetRotation_) continue;
        Transform& transform = body->transform();
        if (body->targetPosition_) {
            // Must read the transform before it is moved. Going from x = 1 to x = 1.5 in 0.02 s
            // gives a velocity of 25. A body that is not kinematic is placed at its target with
            // its velocity unchanged.
            if (body->isKinematic_) body->velocity_ = (*body->targetPosition_ - transform.position()) / dt;
            transform.SetPosition(*body->targetPosition_);
        }
        if (body->targetRotation_) transform.SetRotation(*body->targetRotation_);
        // A target is used up by one step; keeping it would pin the body there in later steps.
        body->targetPosition_.reset();
        body->targetRotation_.reset();
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is refused too. MoveKinematicBodies divides by `dt`, so it
    // must not be 0.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // A nested step would clear `details_` while the outer Deliver is still working with it.
    if (dispatcher_.delivering()) {
        Log::Error("PhysicsWorld.Step called from a physics callback; ignored");
        return;
    }
    // Targets are applied before the sync, so that the proxies carry the new poses into the solver
    // and the trigger search.
    MoveKinematicBodies(dt);
    SyncAll();
    // After the previous step this vector holds an older pair set, swapped out by the tracker, so
    // it must be emptied before the solver appends to it.
    touching_.clear();
    details_.clear();
    solver_.Step(dt, touching_, details_);
    FindTriggerPairs();
    QueueChanges(triggerPairs_, found_, true);
    QueueChanges(collisionPairs_, touching_, false);
    dispatcher_.Deliver(proxies_, details_);
}

bool PhysicsWorld::CanPair(const ColliderProxy& a, const ColliderProxy& b) const {
    if (!LayersCollide(a.layer, b.layer)) return false;
    if (a.object == b.object) return false;
    // The null check matters: without it two colliders that both lack a body, such as a controller
    // and a fixed zone, would count as parts of the same body and not pair.
    return !(a.body && a.body == b.body);
}

// Every trigger looks for the moving colliders it overlaps; a trigger that moves also looks for fixed solids
// and for other triggers.
void PhysicsWorld::FindTriggerPairs() {
    found_.clear();
    for (size_t index = 0; index < proxies_.size(); ++index) {
        const int slot = static_cast<int>(index);
        const ColliderProxy& trigger = proxies_[index];
        if (!trigger.collider || !trigger.trigger || !trigger.active) continue;
        candidates_.clear();
        grids_[kMovingSolids].Query(trigger.bounds, candidates_);
        if (trigger.movable) {
            grids_[kFixedSolids].Query(trigger.bounds, candidates_);
            grids_[kTriggers].Query(trigger.bounds, candidates_);
        }
        // With moving triggers in slots 4 and 7, slot 4 keeps the pair and slot 7 drops it. If
        // slot 4 is a fixed trigger, slot 7 keeps the pair whatever the slot order, since a fixed
        // one does not search the trigger grid.
        for (int other : candidates_) {
            const ColliderProxy& proxy = proxies_[static_cast<size_t>(other)];
            // Two moving triggers find each other from both sides; keep the pair once.
            if (other == slot || (proxy.trigger && proxy.movable && other < slot)) continue;
            if (!proxy.collider || !proxy.active || !CanPair(trigger, proxy)) continue;
            // The grids choose candidates by bounds; this tests the actual shapes. Trigger pairs
            // have no contact details, hence the -1.
            if (geometry::Overlap(trigger.shape, proxy.shape))
                found_.push_back({ColliderPair::Key(trigger.serial, proxy.serial), slot, other, -1});
        }
    }
}

void PhysicsWorld::QueueChanges(PairTracker& tracker, std::vector<ColliderPair>& found, bool triggers) {
    // Update swaps the sets, so afterwards `found` holds the previous step's pairs and the tracker
    // the new ones.
    tracker.Update(found, [&](PairChange change, const ColliderPair& pair) {
        dispatcher_.Queue(triggers, change, pair, proxies_);
    });
}

bool PhysicsWorld::InTriggerWith(const Collider& collider, const GameObject& listener) const {
    const int slot = collider.proxy_;
    if (slot < 0) return false;
    // Follows the pair's other side: its own object or the object of the rigid body that carries
    // it.
    auto heard = [&](int other) {
        const ColliderProxy& proxy = proxies_[static_cast<size_t>(other)];
        return proxy.object == &listener || (proxy.body && &proxy.body->gameObject() == &listener);
    };
    // Unregistering drops a slot's pairs, so a pair that names the slot names this registration.
    for (const ColliderPair& pair : triggerPairs_.pairs()) {
        if ((pair.a == slot && heard(pair.b)) || (pair.b == slot && heard(pair.a))) return true;
    }
    return false;
}

std::uint32_t PhysicsWorld::RegistrationOf(const Collider& collider) const {
    return collider.proxy_ >= 0 ? proxies_[static_cast<size_t>(collider.proxy_)].serial : 0;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::SeesTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

bool PhysicsWorld::Accepts(const ColliderProxy& p, int layerMask, QueryTriggerInteraction triggers) const {
    // The collider test comes first because Cast passes every slot of the table, free ones
    // included.
    return p.collider && p.active && InLayerMask(layerMask, p.layer) &&
           (!p.trigger || SeesTriggers(triggers));
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                QueryTriggerInteraction triggers) {
    // The negated comparison also catches a NaN radius. A radius of 0 is allowed.
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Error(
            "PhysicsWorld.OverlapSphere: the centre and radius must be finite and the radius not negative");
        return 0;
    }
    if (results.empty()) return 0;
    MaybeAutoSync();
    const ColliderShape sphere = ColliderShape::Sphere(center, radius);
    const Bounds bounds = sphere.bounds();
    candidates_.clear();
    QuerySolids(bounds, candidates_);
    if (SeesTriggers(triggers)) grids_[kTriggers].Query(bounds, candidates_);
    // Narrows the grid's candidates by layer, trigger setting and activity before the costlier
    // shape test.
    std::erase_if(candidates_, [&](int slot) {
        const ColliderProxy& p = proxies_[static_cast<size_t>(slot)];
        return !Accepts(p, layerMask, triggers) || !geometry::Overlap(sphere, p.shape);
    });
    // Slots are reused, so their order says nothing about age; serials do. Sorting before the cut
    // below makes the earliest registered colliders the ones kept when `results` is too small.
    std::sort(candidates_.begin(), candidates_.end(), [&](int x, int y) {
        return proxies_[static_cast<size_t>(x)].serial < proxies_[static_cast<size_t>(y)].serial;
    });
    const size_t count = std::min(candidates_.size(), results.size());
    for (size_t i = 0; i < count; ++i) results[i] = proxies_[static_cast<size_t>(candidates_[i])].collider;
    return static_cast<int>(count);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    // The single hit is passed as a span of one, and radius 0 selects the exact ray test in Cast.
    return Cast(origin, 0.0f, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers,
                true) > 0;
}

int PhysicsWorld::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, 0.0f, direction, results, maxDistance, layerMask, triggers, false);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, radius, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers,
                true) > 0;
}

int PhysicsWorld::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    return Cast(origin, radius, direction, results, maxDistance, layerMask, triggers, false);
}

// Casts test every collider's bounds first: a cast is one line through the world, rarely worth a grid walk.
int PhysicsWorld::Cast(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                       float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
    // An infinite `maxDistance` is allowed, being the default, so it is tested for NaN alone.
    if (!IsFinite(origin) || !IsFinite(direction) || !(radius >= 0.0f) || !std::isfinite(radius) ||
        std::isnan(maxDistance)) {
        Log::Error("PhysicsWorld cast: the origin, direction and radius must be finite");
        return 0;
    }
    // The direction may have any length; it is normalised so that distances come out in world
    // units. One too short to normalise gives no hits.
    const float length = direction.magnitude();
    if (results.empty() || length < 1e-8f || maxDistance < 0.0f) return 0;
    const Vector3 dir = direction / length;
    MaybeAutoSync();
    castHits_.clear();
    const ColliderShape probe = ColliderShape::Sphere(origin, radius);
    for (const ColliderProxy& p : proxies_) {
        if (!Accepts(p, layerMask, triggers)) continue;
        // The bounds are widened by the radius so that the line of the sphere's centre can be
        // tested in place of the sphere.
        Bounds reach = p.bounds;
        reach.Expand(2.0f * radius);
        if (!RayThroughBounds(origin, dir, maxDistance, reach)) continue;
        ShapeHit shapeHit;
        bool hitIt;
        if (radius > 0.0f) {
            // Gives the sweep a finite length even if `maxDistance` is infinite: once the centre
            // has left the widened bounds, the sphere can no longer touch the shape. With bounds
            // that end 10 units along the ray, the limit is 10.
            float limit = std::min(maxDistance, RayExitDistance(origin, dir, reach));
            // A collider the sphere already overlaps at the start is dropped here.
            hitIt = geometry::Sweep(probe, dir, limit, p.shape, shapeHit) && !shapeHit.startedInside;
        } else {
            hitIt = geometry::Raycast(p.shape, origin, dir, maxDistance, shapeHit);
        }
        if (hitIt) castHits_.push_back({shapeHit.point, shapeHit.normal, shapeHit.distance, p.collider});
    }
    // Stable, so hits at equal distance keep their slot order and the same scene gives the same
    // answer.
    std::stable_sort(castHits_.begin(), castHits_.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    // With no hits nothing is copied, so the caller's `hit` or `results` keep their former
    // content.
    const size_t count = std::min(castHits_.size(), nearestOnly ? size_t{1} : results.size());
    std::copy_n(castHits_.begin(), count, results.begin());
    return static_cast<int>(count);
}

// ---------------------------------------------------------------- character controllers

void PhysicsWorld::GatherSolids(const CharacterController& controller, const Bounds& region,
                                std::vector<ColliderShape>& out) {
    out.clear();
    // A controller that is not registered has no proxy to read a layer from and is treated as
    // layer 0.
    const int layer = controller.proxy_ >= 0 ? proxies_[static_cast<size_t>(controller.proxy_)].layer : 0;
    candidates_.clear();
    QuerySolids(region, candidates_);
    for (int slot : candidates_) {
        const ColliderProxy& p = proxies_[static_cast<size_t>(slot)];
        if (!p.collider || p.trigger || !p.active || p.collider == &controller) continue;
        if (!LayersCollide(layer, p.layer)) continue;
        // Other colliders on the controller's own rigid body do not block it. The null check keeps
        // a controller without a body from skipping every solid that has none.
        if (controller.body_ && p.body == controller.body_) continue;
        // What the character carries or wears moves with it and never blocks it.
        if (p.collider->transform().IsChildOf(controller.transform())) continue;
        out.push_back(p.shape);
    }
    // The floor has no proxy, so it is added by hand, whatever the region and the layer matrix
    // say.
    if (floorEnabled_) out.push_back(FloorShape());
}

}  // namespace engine
