/*
 * Seats a guest at a place and later gives it back. PlaceGuest records the parent and local
 * position that RemoveGuest restores, so the calls must come in pairs, and a place remembers one
 * guest at a time.
 */
#include "game/guests/ActionPlace.h"

#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "game/characters/NpcMovement.h"
#include "game/guests/Guest.h"

namespace hotel {

namespace {

engine::NavMeshAgent* AgentOf(Guest& guest) {
    return guest.Movement() ? guest.Movement()->Agent() : nullptr;
}

}  // namespace

void ActionPlace::PlaceGuest(Guest& guest) {
    // Navigation goes off before the body is reparented, so the agent cannot steer it away from
    // the enter point.
    if (engine::NavMeshAgent* agent = AgentOf(guest)) agent->SetEnabled(false);
    engine::Transform& body = guest.transform();
    _previousPosition = body.localPosition();
    _previousParent = body.parent();
    if (GuestEnterPoint) {
        body.SetParent(GuestEnterPoint, false);
        body.SetLocalPosition(engine::Vector3::zero());
        body.SetLocalRotation(engine::Quaternion::identity());
    } else {
        engine::Log::Error("Place '" + name() + "' has no guest enter point; '" + guest.name() +
                           "' stays where it stands");
    }
    OnPlaceGuest(guest);
    guest.HideAmmo();
}

void ActionPlace::RemoveGuest(Guest& guest) {
    engine::Transform& body = guest.transform();
    body.SetParent(_previousParent.get(), false);
    body.SetLocalPosition(_previousPosition);
    body.SetLocalEulerAngles(RotationOnEnd);
    // Navigation comes back on after the body has its old parent and position, so the agent
    // resumes from there.
    if (engine::NavMeshAgent* agent = AgentOf(guest)) agent->SetEnabled(true);
    OnRemoveGuest(guest);
    guest.ShowAmmo();
}

}  // namespace hotel
