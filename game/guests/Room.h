#pragma once

#include "engine/di/IInjectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/guests/ActionPlace.h"

namespace hotel {

class ActionState;
class RoomDoor;
class Timer;

// A hotel room: its guest walks in through a door that opens and closes, steps out to the corridor while
// a request of its stay is open, goes back in when the request ends (angry for a moment if nobody served
// it), and at the end of the stay walks out and leaves the hotel, leaving the door half open.
class Room : public ActionPlace, public engine::IInjectable {
public:
    static constexpr float SettleTime = 0.5f;
    static constexpr float StopWaitTime = 0.2f;
    static constexpr float AngryTime = 1.5f;

    // Set in the scene.
    RoomDoor* _roomDoor = nullptr;
    float _rotationDuration = 0.1f;
    float _closeDoorDelay = 0.0f;
    engine::Transform* _requestPoint = nullptr;
    ActionState* _actionState = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

    Guest* CurrentGuest() const { return _currentGuest.get(); }

    void PlaceGuest(Guest& guest) override;
    void RemoveGuest(Guest& guest) override;
    void WaitForRequest();
    void RequestEnd();
    // The scripted walk of every move through the door: the guest glides to `destination` in one door
    // walk, walking all the way, and stops at the end when asked.
    void MoveGuest(Guest& guest, engine::Vector3 destination, bool stopAtEnd);

protected:
    void Awake() override;

private:
    engine::Routine PopulateGuest(engine::Handle<Guest> guest);
    engine::Routine KickGuest(engine::Handle<Guest> guest);
    engine::Routine StartRequest(engine::Handle<Guest> guest, engine::Vector3 destination, bool stopAtEnd);
    engine::Routine GuestReturnAfterRequest();
    engine::Routine MovingGuest(engine::Handle<Guest> guest, engine::Vector3 destination, bool stopAtEnd);
    engine::Routine OpenDoor();
    float DoorTime() const;
    void Turn(Guest& guest, engine::Vector3 eulerAngles);
    void SetTrigger(Guest& guest, const char* trigger);
    bool LastRequestCanceled() const;

    Timer* _timer = nullptr;
    engine::Handle<Guest> _currentGuest;
    engine::Vector3 _startPosition;
};

}  // namespace hotel
