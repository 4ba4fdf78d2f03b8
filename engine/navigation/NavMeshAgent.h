#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class NavigationWorld;

// Walks its object along paths of the engine's navigation world towards a destination, in scaled game
// time, and steps aside for other agents. Paths are found at once: a destination either gets a path or
// is refused.
class NavMeshAgent : public Behaviour {
public:
    // Plans a walk from where the agent stands. False, with the agent standing and without a path, when the
    // destination cannot be reached or the agent is disabled.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    const NavPath& path() const { return path_; }
    // Along the path to the destination; what was left on arrival once arrived; infinite when the last
    // destination was refused; 0 before any destination.
    float remainingDistance() const;
    // The corner the agent walks to now; its own position when it has no path.
    Vector3 steeringTarget() const;
    void ResetPath();
    // Moves the agent at once to the walkable point nearest `position` and drops its path; false, without
    // moving, when no walkable ground is near.
    bool Warp(Vector3 position);

    float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    // Zero makes speed changes instant.
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecondSquared);
    // Degrees per second; zero leaves the rotation alone.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    // The agent has arrived once it is this close to the destination along its path.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres);
    float radius() const { return radius_; }
    void SetRadius(float metres);
    // Slows down before the destination so as to stop there instead of overshooting it.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool value) { autoBraking_ = value; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool value) { updateRotation_ = value; }
    // A stopped agent keeps its path but stands still until resumed.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);

    Vector3 velocity() const { return velocity_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Plan(Vector3 target);
    void Refuse(NavPathStatus why);
    void Follow(float dt);
    void Arrive(float remaining);
    void Avoid(float dt);
    void Turn(Vector3 heading, float dt);
    bool OnLink() const;
    float RemainingFrom(Vector3 position) const;
    bool CheckSetting(float value, const char* name) const;
    NavigationWorld& world() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.3f;
    bool autoBraking_ = true;
    bool updateRotation_ = true;
    bool stopped_ = false;

    Vector3 destination_;
    NavPath path_;
    std::vector<float> tail_;
    std::size_t corner_ = 0;
    bool hasPath_ = false;
    std::uint64_t pathVersion_ = 0;
    float currentSpeed_ = 0.0f;
    Vector3 velocity_;
    float remaining_ = 0.0f;
};

}  // namespace engine
