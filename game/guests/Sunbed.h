#pragma once

#include "game/guests/ActionPlace.h"

namespace hotel {

// A sun bed: the guest, in its lying look, rests on the bed for the stay and then leaves the hotel.
class Sunbed : public ActionPlace {
protected:
    void OnRemoveGuest(Guest& guest) override;
};

}  // namespace hotel
