/*
 * Switches a money dropper on and off from three events of one guest. OnEnable subscribes only
 * when both links are set, which is why the handlers use them unchecked.
 */
#include "game/guests/VipGuest.h"

#include "engine/events/Log.h"
#include "game/economy/MoneyDropper.h"
#include "game/guests/Guest.h"

namespace hotel {

void VipGuest::OnEnable() {
    if (!_guest || !_moneyDropper) {
        engine::Log::Error("VIP guest '" + name() + "' has no " + (_guest ? "money dropper" : "guest") +
                           "; it drops nothing");
        return;
    }
    _subscribed = _guest;
    _checkedInToken = _guest->CheckedIn.Add([this](InteractablePlace&) { OnCheckedIn(); });
    _locatedToken = _guest->Located.Add([this] { OnLocated(); });
    _exitToken = _guest->WalkToExit.Add([this](Guest&) { OnWalkToExit(); });
}

void VipGuest::OnDisable() {
    // Empty if the guest is gone or OnEnable gave up early; there is nothing to unsubscribe then.
    if (Guest* guest = _subscribed.get()) {
        guest->CheckedIn.Remove(_checkedInToken);
        guest->Located.Remove(_locatedToken);
        guest->WalkToExit.Remove(_exitToken);
    }
    _subscribed.Reset();
}

void VipGuest::OnCheckedIn() {
    _moneyDropper->StartDrop();
}

void VipGuest::OnLocated() {
    _moneyDropper->StopDrop();
}

void VipGuest::OnWalkToExit() {
    // WasLocated separates a guest leaving its place from one sent away while still waiting for
    // one.
    if (_guest->WasLocated()) _moneyDropper->StartDrop();
}

}  // namespace hotel
