#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,           // mass times distance per second squared, spread over the step
    Acceleration,    // like Force, ignoring the mass
    Impulse,         // mass times distance per second, at once
    VelocityChange,  // like Impulse, ignoring the mass
};

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body moved by the physics world, carrying the colliders on its object and its children.
// A dynamic body falls under gravity, bounces a little and comes to rest on solid colliders (and on the
// floor plane when that is on); a kinematic body moves only with its transform or MovePosition and pushes
// dynamic bodies without being pushed. A body on a character controller's object moves with the controller,
// as if kinematic. Velocities are in world axes; angular velocity in radians per second.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // A kinematic body reports the motion MovePosition gave it in the last step.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 velocity);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit);
    // While off, the body's colliders neither touch nor trigger anything.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    Vector3 position() const;
    Quaternion rotation() const;

    // Forces and torques are ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body during the next physics step, so that a kinematic body pushes what is in its way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactSolver;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Accumulated until the next step: force, torque, angular acceleration and angular impulse.
    Vector3 force_;
    Vector3 torque_;
    Vector3 angularAcceleration_;
    Vector3 angularImpulse_;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    bool sleeping_ = false;
    float stillTime_ = 0.0f;
    int slot_ = -1;
    std::vector<int> colliders_;
};

}  // namespace engine
