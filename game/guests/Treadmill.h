#pragma once

#include "game/guests/ActionPlace.h"

namespace hotel {

// A treadmill: the guest walks on the spot for the whole stay, then leaves the hotel.
class Treadmill : public ActionPlace {
protected:
    void OnPlaceGuest(Guest& guest) override;
    void OnRemoveGuest(Guest& guest) override;
};

}  // namespace hotel
