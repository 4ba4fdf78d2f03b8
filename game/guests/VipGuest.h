#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace hotel {

class Guest;
class InteractablePlace;
class MoneyDropper;

// A guest who drops bills as it walks: from check-in until it reaches its place, and again from the moment
// it leaves its place. A VIP sent away before it had a place drops nothing.
class VipGuest : public engine::Behaviour {
public:
    // Set in the template.
    Guest* _guest = nullptr;
    MoneyDropper* _moneyDropper = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCheckedIn();
    void OnLocated();
    void OnWalkToExit();

    engine::Handle<Guest> _subscribed;
    engine::EventToken _checkedInToken, _locatedToken, _exitToken;
};

}  // namespace hotel
