/*
 * Checks and stores what callers ask of a body until the physics world takes its next step. Forces
 * and torques either gather in accumulators or change a velocity at once, and move targets wait as
 * optionals. Input that would set the body moving also ends its sleep through WakeUp. Enabling the
 * component registers the body with the engine's physics world, and disabling it takes the body
 * out again.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/events/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
    // The negated comparison also rejects NaN, which a plain "mass <= 0" test would let through.
    // AddForce divides by mass_, so it has to stay positive and finite.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody on '" + name() + "': mass " + std::to_string(mass) +
                   " is not positive; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (!kinematic) WakeUp();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) {
        Log::Error("Rigidbody on '" + name() + "': ignoring a velocity that is not finite");
        return;
    }
    velocity_ = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) {
        Log::Error("Rigidbody on '" + name() + "': ignoring an angular velocity that is not finite");
        return;
    }
    angularVelocity_ = velocity;
    WakeUp();
}

void Rigidbody::SetDrag(float drag) {
    // NaN fails the comparison, so it becomes zero just as a negative drag does.
    drag_ = drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
    maxAngularVelocity_ = limit > 0.0f ? limit : 0.0f;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsFinite(force)) {
        Log::Error("Rigidbody on '" + name() + "': ignoring a force that is not finite");
        return;
    }
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Scaled by the mass so that it can share force_ with plain forces: an acceleration of
            // 3 on a mass of 2 adds 6.
            force_ += force * mass_;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!IsFinite(torque)) {
        Log::Error("Rigidbody on '" + name() + "': ignoring a torque that is not finite");
        return;
    }
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            // Unlike in AddForce, acceleration and impulse get accumulators of their own, since no
            // inertia is applied here to turn them into a torque or an angular velocity.
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ += torque;
            break;
    }
    WakeUp();
}

void Rigidbody::MovePosition(Vector3 position) {
    // A second call before the target is used replaces the first; targets do not add up as forces
    // do.
    targetPosition_ = position;
    WakeUp();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    targetRotation_ = rotation.normalized();
    WakeUp();
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity_ = angularVelocity_ = Vector3::zero();
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    // Stillness counted before the call must not carry over, so the timer restarts with the flag.
    stillTime_ = 0.0f;
}

void Rigidbody::OnEnable() {
    engine().physics().Register(*this);
}

void Rigidbody::OnDisable() {
    engine().physics().Unregister(*this);
}

}  // namespace engine
