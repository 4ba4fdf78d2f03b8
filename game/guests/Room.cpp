/*
 * Moves a room's guest through its door with timed coroutines: in at the start of the stay, out
 * and back around a request, and out for good at the end. PlaceGuest, WaitForRequest, RequestEnd
 * and RemoveGuest each start one such sequence, and MoveGuest does the actual gliding. The
 * sequences share _currentGuest and _startPosition. Since a guest can vanish during a wait, they
 * hold handles and test them again after each pause.
 */
#include "game/guests/Room.h"

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/NpcMovement.h"
#include "game/core/Timer.h"
#include "game/guests/Guest.h"
#include "game/guests/RoomDoor.h"
#include "game/places/ActionState.h"
#include "game/places/IPlaceRequest.h"

namespace hotel {

void Room::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void Room::Awake() {
    if (!GuestEnterPoint || !_roomDoor || !_requestPoint)
        engine::Log::Error("Room '" + name() + "' has no " +
                           (!GuestEnterPoint ? "guest enter point"
                            : !_roomDoor     ? "door"
                                             : "request point") +
                           "; its guests stay where they stand");
}

void Room::PlaceGuest(Guest& guest) {
    _currentGuest = &guest;
    // Saved before the guest moves, because KickGuest later walks it back to this spot. It is
    // saved even without an enter point, when the guest just stays where it stands.
    _startPosition = guest.transform().position();
    if (!GuestEnterPoint) return;
    StartRoutine(PopulateGuest(&guest));
}

void Room::RemoveGuest(Guest& guest) {
    // The routine gets its own handle to the guest, so clearing _currentGuest next does not stop
    // the walk out.
    StartRoutine(KickGuest(&guest));
    _currentGuest.Reset();
}

void Room::WaitForRequest() {
    Guest* guest = _currentGuest.get();
    if (!guest || !_requestPoint) return;
    StartRoutine(StartRequest(guest, _requestPoint->position(), true));
}

void Room::RequestEnd() {
    // GuestReturnAfterRequest ends in PopulateGuest, which uses GuestEnterPoint unchecked, so it
    // must be set here.
    if (!_currentGuest || !GuestEnterPoint) return;
    StartRoutine(GuestReturnAfterRequest());
}

void Room::MoveGuest(Guest& guest, engine::Vector3 destination, bool stopAtEnd) {
    if (NpcMovement* movement = guest.Movement()) {
        movement->ForceWalk();
        // The tween below sets the position itself; an enabled agent would steer the same
        // transform.
        if (engine::NavMeshAgent* agent = movement->Agent()) agent->SetEnabled(false);
    }
    // _closeDoorDelay is the length of the glide as well as the wait after it in MovingGuest and
    // StartRequest, so the two finish together.
    engine().tweens().Move(guest.transform(), destination, _closeDoorDelay).SetLink(guest.gameObject());
    if (!stopAtEnd || !_timer) return;
    // The timer may fire after the room is gone, so the callback holds a handle rather than this.
    // It stops whoever is the current guest by then, and nobody if the room has been emptied.
    engine::Handle<Room> self(this);
    _timer->ExecuteWithDelay(
        [self] {
            if (!self) return;
            if (Guest* current = self->_currentGuest.get())
                if (NpcMovement* movement = current->Movement()) movement->ForceStop();
        },
        _closeDoorDelay);
}

engine::Routine Room::OpenDoor() {
    if (_roomDoor) _roomDoor->Open();
    // Without a door DoorTime is 0 and the sequence goes on without a swing to wait for.
    co_await engine::WaitForSeconds{DoorTime()};
}

engine::Routine Room::MovingGuest(engine::Handle<Guest> guest, engine::Vector3 destination, bool stopAtEnd) {
    co_await OpenDoor();
    if (guest) MoveGuest(*guest, destination, stopAtEnd);
    co_await engine::WaitForSeconds{_closeDoorDelay};
}

engine::Routine Room::PopulateGuest(engine::Handle<Guest> guest) {
    // The walk does not stop the guest by itself; ForceStop below does that once the door starts
    // closing.
    co_await MovingGuest(guest, GuestEnterPoint->position(), false);
    if (_roomDoor) _roomDoor->Close();
    if (!guest) co_return;
    if (NpcMovement* movement = guest->Movement()) movement->ForceStop();
    Turn(*guest, RotationOnEnd);
    co_await engine::WaitForSeconds{SettleTime};
    // Asks for the current guest, not the one walked in: if RemoveGuest has emptied the room
    // during the pause, the ammo KickGuest showed stays visible.
    if (Guest* current = _currentGuest.get()) current->HideAmmo();
}

engine::Routine Room::StartRequest(engine::Handle<Guest> guest, engine::Vector3 destination, bool stopAtEnd) {
    // The door opens only halfway here, which is why this does not go through MovingGuest.
    if (_roomDoor) _roomDoor->HalfOpen();
    co_await engine::WaitForSeconds{DoorTime()};
    if (guest) MoveGuest(*guest, destination, stopAtEnd);
    if (Guest* current = _currentGuest.get()) SetTrigger(*current, "WaitForRequest");
    co_await engine::WaitForSeconds{_closeDoorDelay};
}

// With the default rotation time, a served guest starts back after 0.2 + 0.1 = 0.3 s, and a
// cancelled one after 0.2 + 1.5 + 0.1 = 1.8 s. PopulateGuest then repeats the entry, door
// included.
engine::Routine Room::GuestReturnAfterRequest() {
    if (Guest* current = _currentGuest.get()) SetTrigger(*current, "StopWaitForRequest");
    co_await engine::WaitForSeconds{StopWaitTime};
    if (LastRequestCanceled()) {
        if (Guest* current = _currentGuest.get()) current->AngryEmotion();
        co_await engine::WaitForSeconds{AngryTime};
        if (Guest* current = _currentGuest.get()) current->HideAngryEmotion();
    }
    if (Guest* current = _currentGuest.get()) Turn(*current, engine::Vector3::zero());
    co_await engine::WaitForSeconds{_rotationDuration};
    // The guest may have been removed during the waits; then there is nobody to bring in.
    if (_currentGuest) co_await PopulateGuest(_currentGuest);
}

engine::Routine Room::KickGuest(engine::Handle<Guest> guest) {
    if (guest) guest->ShowAmmo();
    co_await MovingGuest(guest, _startPosition, false);
    if (guest) guest->MoveExit();
    if (_roomDoor) _roomDoor->HalfOpen();
}

float Room::DoorTime() const {
    return _roomDoor ? _roomDoor->AnimationDuration() : 0.0f;
}

void Room::Turn(Guest& guest, engine::Vector3 eulerAngles) {
    engine().tweens().Rotate(guest.transform(), eulerAngles, _rotationDuration).SetLink(guest.gameObject());
}

void Room::SetTrigger(Guest& guest, const char* trigger) {
    if (engine::Animator* animator = guest.Animator()) animator->SetTrigger(trigger);
}

// No action state or no request so far counts as not cancelled, so the guest shows no anger.
bool Room::LastRequestCanceled() const {
    const IPlaceRequest* last = _actionState ? _actionState->LastRequest() : nullptr;
    return last && last->Status() == RequestStatus::Canceled;
}

}  // namespace hotel
