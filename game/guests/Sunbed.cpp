/*
 * Sends the guest to the exit when its stay ends.
 */
#include "game/guests/Sunbed.h"

#include "game/guests/Guest.h"

namespace hotel {

void Sunbed::OnRemoveGuest(Guest& guest) {
    guest.MoveExit();
}

}  // namespace hotel
