#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairTracker.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;

// Contacts of one pair of colliders in a step, seen from the pair's first collider.
struct CollisionDetail {
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;
    Vector3 impulse;
};

// Moves the dynamic rigid bodies of a world through one step: gravity and forces, then contacts with solid
// colliders, kinematic bodies, character controllers, each other and the floor plane, solved by sequential
// impulses with friction and a little restitution. Contacts are found a little ahead of time (speculative
// contacts), so a falling body does not pass through a thin floor. Bodies that stay still fall asleep.
class ContactSolver {
public:
    explicit ContactSolver(PhysicsWorld& world) : world_(&world) {}

    // Appends the pairs of colliders left touching to `touching`, with their details in `details`.
    void Step(float dt, std::vector<ColliderPair>& touching, std::vector<CollisionDetail>& details);

private:
    struct BodyState {
        Rigidbody* body = nullptr;
        const void* owner = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
        float inverseMass = 0.0f;
        Vector3 inverseInertia;
        Vector3 linearMask{1, 1, 1};
        Vector3 angularMask{1, 1, 1};
        bool dynamic = false;
        bool awake = false;
        bool touching = false;
    };
    struct Contact {
        int a = -1, b = -1;            // body states; b is -1 for static colliders and the floor
        int proxyA = -1, proxyB = -1;  // proxyB is -1 for the floor
        Vector3 point, normal;         // normal from b towards a
        float separation = 0.0f;
        Vector3 rA, rB, tangent1, tangent2;
        Vector3 relativeVelocity;  // before solving
        float normalMass = 0.0f, tangentMass1 = 0.0f, tangentMass2 = 0.0f;
        float target = 0.0f;
        float normalImpulse = 0.0f, tangentImpulse1 = 0.0f, tangentImpulse2 = 0.0f;
        std::uint64_t key = 0;
    };
    // Impulses of the last step's contacts, found again by pair and position to start the next step's
    // solve from them: resting stacks then settle instead of jittering.
    struct Remembered {
        std::uint64_t key;
        Vector3 point;
        float normalImpulse, tangentImpulse1, tangentImpulse2;
    };

    void GatherBodies(float dt);
    int PartnerState(int proxy);
    void FindContacts(float dt);
    void AddContacts(int a, int b, int proxyA, int proxyB, const ColliderShape& shapeA,
                     const ColliderShape& shapeB, float margin);
    void WakeAndSettle();
    void Prepare(float dt);
    void WarmStart();
    void Remember();
    void Solve();
    void ApplyImpulse(Contact& c, Vector3 impulse);
    Vector3 VelocityAt(int state, Vector3 r) const;
    Vector3 InverseInertiaTimes(const BodyState& s, Vector3 v) const;
    void Integrate(float dt);
    void Report(std::vector<ColliderPair>& touching, std::vector<CollisionDetail>& details);

    PhysicsWorld* world_;
    std::vector<BodyState> states_;
    std::vector<int> stateOfBody_;
    std::vector<Contact> contacts_;
    std::vector<int> candidates_;
    std::vector<Remembered> remembered_;
};

}  // namespace engine
