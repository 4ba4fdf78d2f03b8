/*
 * Plays the worker's arrival at a floor as one timed routine: placed in the car, held until the
 * doors are open, walked out, doors closed. Elevate checks the points and the active state first,
 * so a refused arrival moves nobody.
 */
#include "game/places/Floor.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/characters/PlayerMovement.h"
#include "game/places/ElevatorDoor.h"

namespace hotel {

namespace {

constexpr float ElevatedSpeedRatio = 0.6f;

}  // namespace

bool Floor::Elevate(PlayerMovement& movement) {
    if (!_elevatorPoint || !_elevatePoint) {
        engine::Log::Error("Floor '" + Id() + "' has no " + (_elevatorPoint ? "elevate" : "elevator") +
                           " point; the lift cannot stop there");
        return false;
    }
    if (!gameObject().activeInHierarchy()) {
        engine::Log::Error("Floor '" + Id() + "' is inactive; the lift cannot stop there");
        return false;
    }
    StartRoutine(Elevating(movement));
    return true;
}

engine::Routine Floor::Elevating(PlayerMovement& movement) {
    // The routine outlives this call, so after the waits the worker is reached through a handle
    // that can tell if it is gone.
    engine::Handle<PlayerMovement> worker(&movement);
    movement.Move(*_elevatorPoint);
    movement.Rotate(*_elevatePoint);
    // This move lasts as long as the next two waits: a 0.5 s delay and 1 s doors give 1.5 s.
    movement.MoveWithAnimation(_elevatorPoint->position(), _doorsOpenDelay + DoorsDuration(), false,
                               ElevatedSpeedRatio);
    co_await engine::WaitForSeconds{_doorsOpenDelay};
    if (_leftDoor) _leftDoor->Open();
    if (_rightDoor) _rightDoor->Open();
    co_await engine::WaitForSeconds{DoorsDuration()};
    if (worker && _elevatePoint)
        worker->MoveWithAnimation(_elevatePoint->position(), _playerLeaveDuration, false, ElevatedSpeedRatio);
    co_await engine::WaitForSeconds{_playerLeaveDuration};
    if (_leftDoor) _leftDoor->Close();
    if (_rightDoor) _rightDoor->Close();
}

// The left door times both; without it the walk out follows the delay directly.
float Floor::DoorsDuration() const {
    return _leftDoor ? _leftDoor->AnimationDuration() : 0.0f;
}

}  // namespace hotel
