/*
 * Holds the one guest waiting at the desk and sends it to the first place that can take it.
 * TryToCheckIn sets that guest and watches for its leaving, progress in the zone starts or stops
 * its wait, and CheckIn reserves a place, populates the guest and collects the price. The waiting
 * guest is kept by handle, so a destroyed one counts as nobody.
 */
#include "game/guests/Reception.h"

#include <algorithm>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Messages.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/UpgradesController.h"
#include "game/guests/Guest.h"
#include "game/guests/ICheckInHelper.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/ui/MessagePopup.h"

namespace hotel {

void Reception::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
}

// A gap in the designers' list would be skipped at every check-in; it is named once and dropped.
void Reception::Awake() {
    for (size_t i = 0; i < _interactablePlaces.size(); ++i)
        if (!_interactablePlaces[i])
            engine::Log::Error("Reception '" + name() + "' has an empty entry " + std::to_string(i) +
                               " in its places; it is skipped");
    std::erase(_interactablePlaces, nullptr);
}

void Reception::OnEnable() {
    if (!_checkInZone) return;
    // OnDisable unsubscribes through this handle, so it reaches the zone subscribed to here even
    // if the field has changed since, and skips a destroyed one.
    _subscribedZone = _checkInZone;
    _progressToken = _checkInZone->ProgressChanged.Add([this](float progress) { OnZoneProgress(progress); });
}

void Reception::OnDisable() {
    if (_subscribedZone) _subscribedZone->ProgressChanged.Remove(_progressToken);
    _subscribedZone.Reset();
}

void Reception::Update() {
    if (_highlight) {
        const bool wanted = _guestToCheckIn && !HelperEmployed();
        if (_highlight->activeSelf() != wanted) _highlight->SetActive(wanted);
    }
}

void Reception::TryToCheckIn(Guest& guest) {
    _guestToCheckIn = &guest;
    // A destroyed guest sends no WalkToExit, which is what otherwise removes its entry, so such
    // entries are swept out here.
    std::erase_if(_watched, [](const Watched& watched) { return !watched.guest; });
    _watched.push_back({&guest, guest.WalkToExit.Add([this](Guest& g) { OnGuestMoveToExit(g); })});
    GuestArrived.Invoke(guest);
}

void Reception::OnGuestMoveToExit(Guest& guest) {
    auto it = std::find_if(_watched.begin(), _watched.end(),
                           [&guest](const Watched& watched) { return watched.guest.get() == &guest; });
    if (it != _watched.end()) {
        // This runs inside the guest's own WalkToExit call, so the event has to allow a listener
        // to be removed while it is being invoked.
        guest.WalkToExit.Remove(it->token);
        _watched.erase(it);
    }
    // A guest checked in earlier is still watched until it leaves; the comparison keeps its exit
    // from clearing whoever stands at the desk now.
    if (_guestToCheckIn.get() == &guest) _guestToCheckIn.Reset();
}

void Reception::OnZoneProgress(float progress) {
    Guest* guest = _guestToCheckIn.get();
    if (!guest) return;
    if (progress > 0.0f)
        guest->StartWaitToCheckIn();
    else
        guest->StopWaitToCheckIn();
}

// The order of the list is the order of preference.
InteractablePlace* Reception::FirstFreePlace() const {
    for (InteractablePlace* place : _interactablePlaces)
        if (place && place->CanCheckIn()) return place;
    return nullptr;
}

// The message concerns places only: it appears with no guest waiting too, while a free place
// without a guest gives a silent false.
bool Reception::CanCheckIn(bool showMessages) {
    const bool free = FirstFreePlace() != nullptr;
    if (showMessages && !free) {
        if (_messagePopup)
            _messagePopup->Show(Messages::NoAvailablePlaces);
        else
            engine::Log::Error("Reception '" + name() +
                               "' has no message popup to say there is no free place");
    }
    return free && _guestToCheckIn;
}

void Reception::CheckIn(bool showMessage) {
    if (!CanCheckIn(showMessage)) return;
    Guest* guest = _guestToCheckIn.get();
    // Asked before anything is reserved, so a refusal leaves the place free and the guest at the
    // desk.
    if (!guest->CanPopulate()) return;
    InteractablePlace* place = FirstFreePlace();
    place->Reserve(guest);
    guest->Populate(*place);
    if (_moneyStack && _upgradesController)
        _moneyStack->Add(_upgradesController->GetValue(UpgradeIds::CheckInPrice));
    else
        engine::Log::Error("Reception '" + name() + "' has no " +
                           (_moneyStack ? "upgrades controller" : "money pile") + "; the check-in of '" +
                           guest->name() + "' pays nothing");
    // Emptying the desk keeps a second check-in from charging for the same guest.
    _guestToCheckIn.Reset();
}

void Reception::Interact(InteractableCharacter&) {
    CheckIn(true);
}

// An employed helper blocks only this interaction; CheckIn itself does not ask about the helper
// and stays open to other callers.
bool Reception::CanInteract(InteractableCharacter&) {
    if (HelperEmployed()) return false;
    return static_cast<bool>(_guestToCheckIn);
}

bool Reception::HelperEmployed() const {
    return _helper && _helper->IsEmployed();
}

}  // namespace hotel
