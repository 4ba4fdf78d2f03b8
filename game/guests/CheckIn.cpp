/*
 * Keeps a check-in button in step with the reception. Showing the view asks the reception whether
 * check-in is possible, an arriving guest turns the button on, and a click turns it off.
 */
#include "game/guests/CheckIn.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/guests/Reception.h"

namespace hotel {

void CheckIn::OnEnable() {
    if (!_reception) {
        engine::Log::Error("Check-in view '" + name() + "' has no reception");
        return;
    }
    // The handle remembers which reception was subscribed to, so OnDisable unsubscribes from that
    // one even if _reception has been changed meanwhile.
    _subscribed = _reception;
    _arrivedToken = _reception->GuestArrived.Add([this](Guest&) { EnableToCheckIn(); });
}

void CheckIn::OnDisable() {
    if (_subscribed) _subscribed->GuestArrived.Remove(_arrivedToken);
    _subscribed.Reset();
}

void CheckIn::Show() {
    View::Show();
    ActualizeView();
    SetHiddenObjectsActive(false);
    ActualizeView();
}

void CheckIn::Hide() {
    View::Hide();
    SetHiddenObjectsActive(true);
}

void CheckIn::ActualizeView() {
    if (IsHidden()) return;
    if (_checkInButton) _checkInButton->SetInteractable(_reception && _reception->CanCheckIn(false));
}

void CheckIn::EnableToCheckIn() {
    if (_checkInButton) _checkInButton->SetInteractable(true);
}

void CheckIn::DisableCheckIn() {
    if (_checkInButton) _checkInButton->SetInteractable(false);
}

void CheckIn::CheckInButtonClick() {
    if (_reception) _reception->CheckIn(true);
    // The button goes off whatever CheckIn did; the next arrival or a refresh of the shown view
    // can turn it on again.
    DisableCheckIn();
}

void CheckIn::SetHiddenObjectsActive(bool active) {
    for (engine::GameObject* object : _hideOnShow)
        if (object) object->SetActive(active);
}

}  // namespace hotel
