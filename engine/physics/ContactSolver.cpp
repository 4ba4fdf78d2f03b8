/*
 * Moves the non-kinematic rigid bodies through one time step and keeps them from sinking into
 * other colliders and the floor. Step copies the bodies into states_, gathers contacts_ between
 * them, wakes sleepers, then finds by repeated small impulses the velocities that satisfy the
 * contacts, and at last writes velocities and positions back to the bodies. Contacts refer to
 * states by index, where -1 means something that never moves. Both lists are rebuilt in each step;
 * remembered_ carries the impulses over to the next one, so that resting stacks start close to
 * their solution. The stages build on each other's results and must keep their order.
 */
#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Sweeps over the contacts per step. Correcting one contact disturbs its neighbours, so a stack
// needs several sweeps to settle; more of them cost time in proportion.
constexpr int kIterations = 20;
// Contacts are gathered this far ahead of the surfaces, plus the distance covered in the step.
constexpr float kMargin = 0.02f;
// Penetration tolerated before it is pushed out, and the share pushed out per step.
constexpr float kSlop = 0.001f;
constexpr float kBaumgarte = 0.2f;
// Pairs closer than this count as touching for the collision callbacks.
constexpr float kTouch = 0.01f;
// A body below both speeds, linear in units and angular in radians per second, counts as still;
// after kSleepDelay seconds of that it is put to sleep.
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepAngularSpeed = 0.1f;
constexpr float kSleepDelay = 0.5f;
// Damps spinning and rolling while a body touches something, so that round bodies come to rest too.
constexpr float kRollingDamping = 2.0f;

// The mask holds 1 for a free world axis and 0 for a frozen one.
Vector3 Mask(Vector3 v, Vector3 mask) {
    return Vector3::Scale(v, mask);
}

void Tangents(Vector3 n, Vector3& t1, Vector3& t2) {
    // Crosses the unit normal with an axis that cannot be nearly parallel to it. If |n.x| is at
    // least 0.57, |n.y| is at most about 0.82, so the up axis is far enough away. The same normal
    // gives the same tangents, which lets friction impulses be reused in the next step.
    t1 = std::fabs(n.x) < 0.57f ? Vector3::Cross(n, Vector3::right()) : Vector3::Cross(n, Vector3::up());
    t1 = t1.normalized();
    t2 = Vector3::Cross(n, t1);
}

Vector3 AxisMask(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
            HasConstraint(c, z) ? 0.0f : 1.0f};
}

// A single centred sphere has its own inertia; anything else counts as the box that holds the body's solid
// colliders, measured along the body's axes. Returned per body axis, inverted.
Vector3 InverseInertia(const Rigidbody& body, const std::vector<ColliderProxy>& proxies, Vector3 position,
                       Quaternion rotation, const std::vector<int>& colliders) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    const float m = body.mass();
    // The minimum half size keeps the divisions below finite for a body without solid colliders.
    Vector3 extent(0.05f, 0.05f, 0.05f);
    int solids = 0;
    float sphereRadius = 0.0f;
    for (int slot : colliders) {
        const ColliderProxy& p = proxies[static_cast<size_t>(slot)];
        if (p.trigger || p.controller) continue;
        ++solids;
        const ColliderShape& shape = p.shape;
        // The sphere counts as centred within 0.0001 of the body's position, as the squared
        // distance is compared.
        if (shape.kind == ColliderShape::Kind::Sphere && (shape.p0 - position).sqrMagnitude() < 1e-8f)
            sphereRadius = shape.radius;
        for (int a = 0; a < 3; ++a) {
            // Extents are measured from the body's position, not from the middle of the colliders,
            // so an off-centre collider counts with its far side: a half size of 0.5 at offset 1
            // gives 1.5. Round shapes project their segment and add the radius; boxes add up their
            // three projected half sizes.
            float offset = std::fabs(Vector3::Dot(shape.center() - position, axes[a]));
            float half = shape.round()
                             ? 0.5f * std::fabs(Vector3::Dot(shape.p1 - shape.p0, axes[a])) + shape.radius
                             : shape.halfExtents.x * std::fabs(Vector3::Dot(shape.axes[0], axes[a])) +
                                   shape.halfExtents.y * std::fabs(Vector3::Dot(shape.axes[1], axes[a])) +
                                   shape.halfExtents.z * std::fabs(Vector3::Dot(shape.axes[2], axes[a]));
            extent[a] = std::max(extent[a], offset + half);
        }
    }
    // A solid sphere has the inertia 2/5 m r².
    if (solids == 1 && sphereRadius > 0.0f)
        return Vector3(1, 1, 1) / (0.4f * m * sphereRadius * sphereRadius);
    // With half sizes the inertia of a solid box is m/3 times the sum of two squares. A cube of
    // mass 1 and half size 0.5 gives 3 / (0.25 + 0.25) = 6 per axis.
    const Vector3 e2 = Vector3::Scale(extent, extent);
    return {3.0f / (m * (e2.y + e2.z)), 3.0f / (m * (e2.x + e2.z)), 3.0f / (m * (e2.x + e2.y))};
}

}  // namespace

// Appends the touching pairs and their details to the caller's lists without clearing them.
// WakeAndSettle has to run before Prepare, which gives contacts no mass when neither side is an
// awake body, and Report needs the final impulses of Solve.
void ContactSolver::Step(float dt, std::vector<ColliderPair>& touching,
                         std::vector<CollisionDetail>& details) {
    GatherBodies(dt);
    // Without bodies there is nothing to solve, and impulses from an earlier step must not outlive
    // the gap.
    if (states_.empty()) {
        remembered_.clear();
        return;
    }
    FindContacts(dt);
    WakeAndSettle();
    Prepare(dt);
    WarmStart();
    Solve();
    Remember();
    Integrate(dt);
    Report(touching, details);
}

// ---------------------------------------------------------------- bodies

void ContactSolver::GatherBodies(float dt) {
    states_.clear();
    contacts_.clear();
    const auto& bodies = world_->bodies_;
    const auto& proxies = world_->proxies_;
    // Maps a body's slot in the world to its index in states_; -1 marks a body that is not
    // simulated here.
    stateOfBody_.assign(bodies.size(), -1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* body = bodies[i];
        if (body->isKinematic_) continue;
        // A body that carries a character controller goes where the controller takes it.
        if (std::any_of(body->colliders_.begin(), body->colliders_.end(),
                        [&](int slot) { return proxies[static_cast<size_t>(slot)].controller; }))
            continue;
        BodyState s;
        s.body = body;
        s.owner = body;
        s.position = body->position();
        s.rotation = body->rotation();
        s.dynamic = true;
        s.awake = !body->sleeping_;
        // The mass must be above zero.
        s.inverseMass = 1.0f / body->mass_;
        s.linearMask = AxisMask(body->constraints_, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
        s.angularMask =
            AxisMask(body->constraints_, RigidbodyConstraints::FreezeRotationX,
                     RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
        s.velocity = Mask(body->velocity_, s.linearMask);
        s.angularVelocity = Mask(body->angularVelocity_, s.angularMask);

        // Worked out anew in each step, so changes to colliders or mass take effect at once.
        s.inverseInertia = InverseInertia(*body, proxies, s.position, s.rotation, body->colliders_);

        // Forces and gravity enter the velocity before the contacts are solved, so that the
        // contacts can cancel them within the same step. Sleepers get none, or they would gather
        // speed while at rest.
        if (s.awake) {
            Vector3 acceleration = body->force_ * s.inverseMass;
            if (body->useGravity_) acceleration += world_->gravity_;
            s.velocity += Mask(acceleration * dt, s.linearMask);
            // Torque acts over the step and an angular impulse at once, both through the inertia;
            // an angular acceleration ignores the inertia.
            Vector3 spin = InverseInertiaTimes(s, body->torque_ * dt + body->angularImpulse_) +
                           body->angularAcceleration_ * dt;
            s.angularVelocity += Mask(spin, s.angularMask);
            // Dividing rather than subtracting means that drag slows a body but cannot reverse it,
            // however large it is: drag 1 at a step of 0.02 gives 1 / 1.02, about 0.98.
            s.velocity *= 1.0f / (1.0f + body->drag_ * dt);
            s.angularVelocity *= 1.0f / (1.0f + body->angularDrag_ * dt);
        }
        // Cleared for sleepers too, so what was gathered acts for one step at most and does not
        // wait for a later waking.
        body->force_ = body->torque_ = body->angularAcceleration_ = body->angularImpulse_ = Vector3::zero();
        stateOfBody_[i] = static_cast<int>(states_.size());
        states_.push_back(s);
    }
}

// Kinematic bodies and character controllers push without being pushed: immovable states with a velocity.
int ContactSolver::PartnerState(int proxy) {
    const ColliderProxy& p = world_->proxies_[static_cast<size_t>(proxy)];
    const void* owner =
        p.controller ? static_cast<const void*>(p.collider) : static_cast<const void*>(p.body);
    // Several colliders of one kinematic body share a state. A controller is known by its collider
    // and other partners by their body.
    for (size_t i = 0; i < states_.size(); ++i)
        if (!states_[i].dynamic && states_[i].owner == owner) return static_cast<int>(i);
    BodyState s;
    s.owner = owner;
    if (p.controller) {
        s.position = p.shape.center();
        s.velocity = static_cast<const CharacterController*>(p.collider)->velocity();
    } else {
        s.position = p.body->position();
        s.velocity = p.body->velocity_;
    }
    // This may move the whole list in memory, so callers must keep indexes into states_, not
    // references, across a call.
    states_.push_back(s);
    return static_cast<int>(states_.size()) - 1;
}

Vector3 ContactSolver::InverseInertiaTimes(const BodyState& s, Vector3 v) const {
    // The inertia is stored per body axis, so the vector is turned into the body's frame, scaled
    // there and turned back.
    Vector3 local = Quaternion::Inverse(s.rotation) * v;
    return s.rotation * Vector3::Scale(local, s.inverseInertia);
}

// ---------------------------------------------------------------- contacts

void ContactSolver::FindContacts(float dt) {
    const auto& proxies = world_->proxies_;
    // Fixed before the loop, because PartnerState appends immovable states to the same list and
    // those have no body to walk.
    const int dynamicCount = static_cast<int>(states_.size());
    const ColliderShape floor = world_->FloorShape();
    for (int a = 0; a < dynamicCount; ++a) {
        Rigidbody* body = states_[static_cast<size_t>(a)].body;
        if (!body->detectCollisions_) continue;
        // A faster body looks further ahead, so it cannot pass a surface between two steps unseen:
        // at 10 units per second and a step of 0.02 the margin is 0.02 + 0.2 = 0.22.
        const float margin = kMargin + states_[static_cast<size_t>(a)].velocity.magnitude() * dt;
        for (int proxyA : body->colliders_) {
            const ColliderProxy& A = proxies[static_cast<size_t>(proxyA)];
            if (A.trigger || A.controller) continue;
            Bounds reach = A.bounds;
            // Only a coarse filter; AddContacts applies the exact margin.
            reach.Expand(2.0f * margin + 0.2f);
            candidates_.clear();
            world_->QuerySolids(reach, candidates_);
            for (int proxyB : candidates_) {
                if (proxyB == proxyA) continue;
                const ColliderProxy& B = proxies[static_cast<size_t>(proxyB)];
                if (!B.collider || B.trigger || !B.active || B.body == body || !world_->CanPair(A, B))
                    continue;
                int b = -1;
                const int simulated = B.body ? stateOfBody_[static_cast<size_t>(B.body->slot_)] : -1;
                // A body without a state of its own is kinematic or carries a controller, so it
                // pushes as an immovable partner. A collider without a body keeps b at -1.
                if (B.controller || (B.body && simulated < 0)) {
                    b = PartnerState(proxyB);
                } else if (B.body) {
                    b = simulated;
                    // Each pair of dynamic bodies is handled once, from the one gathered first.
                    if (b < a) continue;
                    // Contacts between two sleepers get no impulse, but they mark both as
                    // touching, without which WakeAndSettle would wake them to fall.
                    if (!states_[static_cast<size_t>(a)].awake && !states_[static_cast<size_t>(b)].awake) {
                        // Two sleepers still keep each other up.
                        AddContacts(a, b, proxyA, proxyB, A.shape, B.shape, kMargin);
                        continue;
                    }
                }
                // The other side may be the one that closes the gap, so its travel counts as well.
                float extra = b >= 0 ? states_[static_cast<size_t>(b)].velocity.magnitude() * dt : 0.0f;
                AddContacts(a, b, proxyA, proxyB, A.shape, B.shape, margin + extra);
            }
            // The floor has neither a state nor a proxy, hence -1 for both.
            if (world_->floorEnabled_) AddContacts(a, -1, proxyA, -1, A.shape, floor, margin);
        }
    }
}

void ContactSolver::AddContacts(int a, int b, int proxyA, int proxyB, const ColliderShape& shapeA,
                                const ColliderShape& shapeB, float margin) {
    const size_t before = contacts_.size();
    auto add = [&](Vector3 point, Vector3 normal, float separation) {
        // The normal points from B to A, and a positive separation is a gap not yet closed. Gaps
        // up to the margin are kept, so that the solver can act before the surfaces meet.
        if (separation > margin) return;
        Contact c;
        // Built from serials rather than slots, so a new collider in a reused slot does not
        // inherit remembered impulses. The floor takes 0.
        c.key = ColliderPair::Key(world_->proxies_[static_cast<size_t>(proxyA)].serial,
                                  proxyB >= 0 ? world_->proxies_[static_cast<size_t>(proxyB)].serial : 0);
        c.a = a;
        c.b = b;
        c.proxyA = proxyA;
        c.proxyB = proxyB;
        c.point = point;
        c.normal = normal;
        c.separation = separation;
        contacts_.push_back(c);
    };
    switch (shapeA.kind) {
        case ColliderShape::Kind::Sphere: {
            ShapeSeparation s = geometry::Separate(shapeA, shapeB);
            add(s.point, s.normal, s.distance);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            // Testing both end spheres gives a lying capsule two points of support; a single one
            // would let it tip.
            for (Vector3 end : {shapeA.p0, shapeA.p1}) {
                ShapeSeparation s = geometry::Separate(ColliderShape::Sphere(end, shapeA.radius), shapeB);
                add(s.point, s.normal, s.distance);
            }
            // Neither end is near, so the capsule may still meet the other shape with its middle,
            // as when it lies across a narrow beam.
            if (contacts_.size() == before) {
                ShapeSeparation s = geometry::Separate(shapeA, shapeB);
                add(s.point, s.normal, s.distance);
            }
            break;
        }
        case ColliderShape::Kind::Box: {
            if (!shapeB.round()) {
                ShapeSeparation points[8];
                const int count = geometry::BoxContacts(shapeA, shapeB, margin, points);
                for (int i = 0; i < count; ++i) add(points[i].point, points[i].normal, points[i].distance);
                break;
            }
            // A box meets a round shape at one of its corners or where the round shape is closest.
            for (int i = 0; i < 8; ++i) {
                // The three lowest bits of i choose the signs: 5, binary 101, gives +x, -y, +z.
                Vector3 corner =
                    shapeA.FromBoxLocal({(i & 1) ? shapeA.halfExtents.x : -shapeA.halfExtents.x,
                                         (i & 2) ? shapeA.halfExtents.y : -shapeA.halfExtents.y,
                                         (i & 4) ? shapeA.halfExtents.z : -shapeA.halfExtents.z});
                ShapeSeparation s = geometry::PointSeparation(corner, shapeB);
                add(corner, s.normal, s.distance);
            }
            // No corner is near, as when a ball touches the middle of a face.
            if (contacts_.size() == before) {
                ShapeSeparation s = geometry::Separate(shapeA, shapeB);
                add(s.point, s.normal, s.distance);
            }
            break;
        }
    }
}

void ContactSolver::WakeAndSettle() {
    // Judged by the last step's velocities: this step's gravity has already been added to every awake body.
    auto moving = [&](const BodyState& s) {
        // A sleeper does not wake others, whatever velocity it still holds.
        if (s.dynamic && !s.awake) return false;
        // Gravity of 9.81 over a step of 0.02 adds about 0.2, more than kSleepSpeed, so with the
        // new velocity each resting body would seem to move and keep its neighbours awake.
        const Vector3 v = s.dynamic ? s.body->velocity_ : s.velocity;
        const Vector3 w = s.dynamic ? s.body->angularVelocity_ : s.angularVelocity;
        return v.sqrMagnitude() > kSleepSpeed * kSleepSpeed ||
               w.sqrMagnitude() > kSleepAngularSpeed * kSleepAngularSpeed;
    };
    auto wake = [](BodyState& s) {
        if (s.awake) return;
        // From here on the body takes part in solving, but this step's gravity and forces have
        // passed it by, since GatherBodies gives them to awake bodies only.
        s.awake = true;
        s.body->WakeUp();
    };
    for (BodyState& s : states_) s.touching = false;
    for (const Contact& c : contacts_) {
        BodyState& A = states_[static_cast<size_t>(c.a)];
        if (c.separation <= kTouch) A.touching = true;
        if (c.b < 0) continue;
        BodyState& B = states_[static_cast<size_t>(c.b)];
        if (c.separation <= kTouch) B.touching = true;
        // Contacts gathered ahead count here too, so a sleeper can wake shortly before it is hit.
        // A body just woken is judged by its own stored velocity, so waking spreads on through a
        // pile only as its bodies start to move.
        if (A.dynamic && !A.awake && moving(B)) wake(A);
        if (B.dynamic && !B.awake && moving(A)) wake(B);
    }
    // A sleeper that lost what held it up falls again.
    for (BodyState& s : states_)
        if (s.dynamic && !s.awake && !s.touching && s.body->useGravity_) wake(s);
}

// ---------------------------------------------------------------- solving

Vector3 ContactSolver::VelocityAt(int state, Vector3 r) const {
    if (state < 0) return Vector3::zero();
    const BodyState& s = states_[static_cast<size_t>(state)];
    // The velocity of the point at offset r from the body's position, its spin included.
    return s.velocity + Vector3::Cross(s.angularVelocity, r);
}

void ContactSolver::Prepare(float dt) {
    const float bounciness = world_->bounciness_;
    const float threshold = world_->bounceThreshold_;
    auto movable = [&](int state) {
        return state >= 0 && states_[static_cast<size_t>(state)].dynamic &&
               states_[static_cast<size_t>(state)].awake;
    };
    // How much the point's velocity along dir changes per unit of impulse in that direction.
    // Frozen axes are masked out and so act as if infinitely heavy; whatever cannot move answers
    // with 0.
    auto response = [&](int state, Vector3 r, Vector3 dir) {
        if (!movable(state)) return 0.0f;
        const BodyState& s = states_[static_cast<size_t>(state)];
        Vector3 linear = Mask(dir * s.inverseMass, s.linearMask);
        Vector3 spin = Mask(InverseInertiaTimes(s, Vector3::Cross(r, dir)), s.angularMask);
        return Vector3::Dot(dir, linear + Vector3::Cross(spin, r));
    };
    for (Contact& c : contacts_) {
        const BodyState& A = states_[static_cast<size_t>(c.a)];
        c.rA = c.point - A.position;
        c.rB = c.b >= 0 ? c.point - states_[static_cast<size_t>(c.b)].position : Vector3::zero();
        Tangents(c.normal, c.tangent1, c.tangent2);
        if (!movable(c.a) && !movable(c.b)) {
            // Zero marks the contact as one to skip in WarmStart, Solve and Remember.
            c.normalMass = 0.0f;
            continue;
        }
        // A body frozen along the direction gives no response, and the guard turns that division
        // by zero into no impulse.
        auto inverseOf = [](float k) { return k > 1e-12f ? 1.0f / k : 0.0f; };
        // The impulse needed per unit of velocity change. Two bodies of mass 2 that meet head-on
        // give 1 / (0.5 + 0.5) = 1.
        c.normalMass = inverseOf(response(c.a, c.rA, c.normal) + response(c.b, c.rB, c.normal));
        c.tangentMass1 = inverseOf(response(c.a, c.rA, c.tangent1) + response(c.b, c.rB, c.tangent1));
        c.tangentMass2 = inverseOf(response(c.a, c.rA, c.tangent2) + response(c.b, c.rB, c.tangent2));
        // Taken before any impulse is applied: the bounce depends on the speed of arrival, and
        // Report passes the same value to the callbacks.
        c.relativeVelocity = VelocityAt(c.a, c.rA) - VelocityAt(c.b, c.rB);
        const float approach = Vector3::Dot(c.relativeVelocity, c.normal);
        if (c.separation > 0.0f) {
            // Still apart: the surfaces may approach just fast enough to meet at the end of the
            // step. A gap of 0.01 at a step of 0.02 allows -0.5.
            c.target = -c.separation / dt;
        } else {
            // Slow arrivals do not bounce, or a resting body would jitter under gravity.
            float bounce = approach < -threshold ? -bounciness * approach : 0.0f;
            // Overlap beyond the slop is pushed out a share per step: a depth of 0.011 at a step
            // of 0.02 asks for 0.2 / 0.02 * 0.01 = 0.1. The larger of the two speeds is taken, not
            // their sum, so that the push does not add to the bounce.
            c.target = std::max(bounce, kBaumgarte / dt * std::max(0.0f, -c.separation - kSlop));
        }
    }
}

void ContactSolver::WarmStart() {
    constexpr float kSamePoint = 0.02f;
    for (Contact& c : contacts_) {
        if (c.normalMass == 0.0f) continue;
        // The search relies on Remember having sorted the list by key.
        auto it = std::lower_bound(remembered_.begin(), remembered_.end(), c.key,
                                   [](const Remembered& r, std::uint64_t key) { return r.key < key; });
        const Remembered* nearest = nullptr;
        float best = kSamePoint * kSamePoint;
        for (; it != remembered_.end() && it->key == c.key; ++it) {
            float d2 = (it->point - c.point).sqrMagnitude();
            if (d2 < best) {
                best = d2;
                nearest = &*it;
            }
        }
        // A new contact starts with no impulse.
        if (!nearest) continue;
        c.normalImpulse = nearest->normalImpulse;
        c.tangentImpulse1 = nearest->tangentImpulse1;
        c.tangentImpulse2 = nearest->tangentImpulse2;
        // The stored totals must already be in the velocities, because Solve applies only the
        // differences from them.
        ApplyImpulse(
            c, c.normal * c.normalImpulse + c.tangent1 * c.tangentImpulse1 + c.tangent2 * c.tangentImpulse2);
    }
}

void ContactSolver::Remember() {
    remembered_.clear();
    for (const Contact& c : contacts_)
        if (c.normalMass != 0.0f && c.normalImpulse > 0.0f)
            remembered_.push_back({c.key, c.point, c.normalImpulse, c.tangentImpulse1, c.tangentImpulse2});
    // WarmStart finds the contacts of a pair as one run of equal keys.
    std::stable_sort(remembered_.begin(), remembered_.end(),
                     [](const Remembered& x, const Remembered& y) { return x.key < y.key; });
}

void ContactSolver::ApplyImpulse(Contact& c, Vector3 impulse) {
    auto push = [&](int state, Vector3 r, Vector3 p) {
        if (state < 0) return;
        BodyState& s = states_[static_cast<size_t>(state)];
        // Immovable partners and sleepers take no impulse, while the other side still gets its
        // full share.
        if (!s.dynamic || !s.awake) return;
        s.velocity += Mask(p * s.inverseMass, s.linearMask);
        s.angularVelocity += Mask(InverseInertiaTimes(s, Vector3::Cross(r, p)), s.angularMask);
    };
    push(c.a, c.rA, impulse);
    push(c.b, c.rB, -impulse);
}

void ContactSolver::Solve() {
    const float friction = world_->friction_;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        for (Contact& c : contacts_) {
            if (c.normalMass == 0.0f) continue;
            // Friction is bounded by the normal impulse so far: 0.5 times 4 allows 2 either way. A
            // new contact has none in the first sweep and so does not rub yet.
            const float limit = friction * c.normalImpulse;
            auto rub = [&](Vector3 tangent, float mass, float& accumulated) {
                float vt = Vector3::Dot(VelocityAt(c.a, c.rA) - VelocityAt(c.b, c.rB), tangent);
                float before = accumulated;
                // The running total is clamped, not the single correction, so later sweeps can
                // take back too much friction. With a total of 1.8, a wish for 0.5 more and a
                // limit of 2, only 0.2 is applied.
                accumulated = std::clamp(before - mass * vt, -limit, limit);
                ApplyImpulse(c, tangent * (accumulated - before));
            };
            rub(c.tangent1, c.tangentMass1, c.tangentImpulse1);
            rub(c.tangent2, c.tangentMass2, c.tangentImpulse2);
            // The normal comes after friction, so that keeping the surfaces apart has the last
            // word.
            float vn = Vector3::Dot(VelocityAt(c.a, c.rA) - VelocityAt(c.b, c.rB), c.normal);
            float before = c.normalImpulse;
            // A contact can push but not pull. The total may shrink, though not below zero: 3 with
            // a correction of -5 becomes 0, and -3 is applied.
            c.normalImpulse = std::max(0.0f, before + c.normalMass * (c.target - vn));
            ApplyImpulse(c, c.normal * (c.normalImpulse - before));
        }
    }
}

void ContactSolver::Integrate(float dt) {
    for (BodyState& s : states_) {
        if (!s.dynamic) continue;
        Rigidbody* body = s.body;
        if (!s.awake) continue;
        if (s.touching) s.angularVelocity *= 1.0f / (1.0f + kRollingDamping * dt);
        const float spin = s.angularVelocity.magnitude();
        // Scales the whole vector, which keeps the axis of the spin.
        if (spin > body->maxAngularVelocity_ && spin > 0.0f)
            s.angularVelocity *= body->maxAngularVelocity_ / spin;
        // Moves by the solved velocity; the old one would carry the body into what the contacts
        // have just stopped.
        s.position += s.velocity * dt;
        const Vector3 w = s.angularVelocity;
        if (w.sqrMagnitude() > 0.0f) {
            // Turns by the first-order rule q + dt/2 * w * q. The result is slightly too long, so
            // it is normalized, or the error would grow from step to step.
            Quaternion dq = Quaternion(w.x, w.y, w.z, 0.0f) * s.rotation;
            Quaternion q = s.rotation;
            q.x += 0.5f * dt * dq.x;
            q.y += 0.5f * dt * dq.y;
            q.z += 0.5f * dt * dq.z;
            q.w += 0.5f * dt * dq.w;
            s.rotation = q.normalized();
        }
        body->velocity_ = s.velocity;
        body->angularVelocity_ = s.angularVelocity;
        Transform& transform = body->transform();
        transform.SetPosition(s.position);
        if (w.sqrMagnitude() > 0.0f) transform.SetRotation(s.rotation);
        const bool still = s.velocity.sqrMagnitude() < kSleepSpeed * kSleepSpeed &&
                           s.angularVelocity.sqrMagnitude() < kSleepAngularSpeed * kSleepAngularSpeed;
        // One step above either limit starts the count again. At a step of 0.02 the delay takes
        // about 25 still steps.
        body->stillTime_ = still ? body->stillTime_ + dt : 0.0f;
        if (body->stillTime_ >= kSleepDelay) body->Sleep();
        // Comes after the transform is written, so the colliders' proxies follow the new pose.
        for (int slot : body->colliders_) world_->SyncProxy(slot);
    }
}

void ContactSolver::Report(std::vector<ColliderPair>& touching, std::vector<CollisionDetail>& details) {
    const auto& proxies = world_->proxies_;
    for (size_t i = 0; i < contacts_.size();) {
        size_t end = i;
        // AddContacts appends the contacts of a pair in one go, so they form an unbroken run.
        while (end < contacts_.size() && contacts_[end].proxyA == contacts_[i].proxyA &&
               contacts_[end].proxyB == contacts_[i].proxyB)
            ++end;
        const Contact& first = contacts_[i];
        // Floor contacts have no other collider to report.
        if (first.proxyB >= 0) {
            CollisionDetail detail;
            for (size_t k = i; k < end; ++k) {
                const Contact& c = contacts_[k];
                // Points that were only gathered ahead are no touch, and their impulse is left out
                // of the sum.
                if (c.separation > kTouch) continue;
                detail.contacts.push_back({c.point, c.normal, c.separation});
                detail.impulse += c.normal * c.normalImpulse + c.tangent1 * c.tangentImpulse1 +
                                  c.tangent2 * c.tangentImpulse2;
            }
            if (!detail.contacts.empty()) {
                detail.relativeVelocity = first.relativeVelocity;
                const ColliderProxy& a = proxies[static_cast<size_t>(first.proxyA)];
                const ColliderProxy& b = proxies[static_cast<size_t>(first.proxyB)];
                // The index is the size of the list before the detail is added, so this line must
                // stay ahead of the next push.
                touching.push_back({ColliderPair::Key(a.serial, b.serial), first.proxyA, first.proxyB,
                                    static_cast<int>(details.size())});
                details.push_back(std::move(detail));
            }
        }
        i = end;
    }
}

}  // namespace engine
