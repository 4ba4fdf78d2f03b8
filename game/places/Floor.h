#pragma once

#include "game/places/Place.h"

namespace engine {
class Transform;
}

namespace hotel {

class ElevatorDoor;
class PlayerMovement;

// A storey above the ground, bought like any place. Its elevator car takes the worker in when the lift
// brings it here: the worker appears inside, the doors open and the worker walks out.
class Floor : public Place {
public:
    // Set in the scene.
    engine::Transform* _elevatorPoint = nullptr;
    engine::Transform* _elevatePoint = nullptr;
    ElevatorDoor* _leftDoor = nullptr;
    ElevatorDoor* _rightDoor = nullptr;
    float _doorsOpenDelay = 0.0f;
    float _playerLeaveDuration = 0.0f;

    engine::Transform* ElevatePoint() const { return _elevatePoint; }
    bool IsAvailableToElevate() const { return IsBought(); }

    // Starts the arrival on this storey; false (logged) when the floor lacks its points or is inactive.
    bool Elevate(PlayerMovement& movement);

private:
    engine::Routine Elevating(PlayerMovement& movement);
    float DoorsDuration() const;
};

}  // namespace hotel
