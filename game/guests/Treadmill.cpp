/*
 * Forces the walking state on a placed guest without giving it a destination, and sends it out at
 * the end.
 */
#include "game/guests/Treadmill.h"

#include "game/characters/NpcMovement.h"
#include "game/guests/Guest.h"

namespace hotel {

void Treadmill::OnPlaceGuest(Guest& guest) {
    guest.HideAmmo();
    if (NpcMovement* movement = guest.Movement()) movement->ForceWalk();
}

void Treadmill::OnRemoveGuest(Guest& guest) {
    guest.ShowAmmo();
    guest.MoveExit();
}

}  // namespace hotel
