#pragma once

#include <string>

#include "game/guests/ActionPlace.h"

namespace hotel {

// A place where the guest plays a named animation for the stay (an exercise), then leaves the hotel.
class SpecefiedAnimationPlace : public ActionPlace {
public:
    // Set in the scene.
    std::string _actionTrigger;
    std::string _stopActionTrigger;

protected:
    void OnPlaceGuest(Guest& guest) override;
    void OnRemoveGuest(Guest& guest) override;
};

}  // namespace hotel
