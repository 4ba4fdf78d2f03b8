/*
 * Switches a hire point between open and taken by following two events in turn. Interacting shows
 * the popup and listens for a hire; that handler hides the zones and objects and listens for the
 * dismissal, whose handler brings them back. Each handler drops its own subscription, so the next
 * round starts without leftovers.
 */
#include "game/economy/HelperBuy.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "game/economy/Helper.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/ui/HelperBuyPopup.h"

namespace hotel {

void HelperBuy::Start() {
    if (!_helper) engine::Log::Error("HelperBuy '" + name() + "' has no helper to hire");
    if (!_employPopup) engine::Log::Error("HelperBuy '" + name() + "' has no hire popup");
}

bool HelperBuy::CanInteract(InteractableCharacter&) {
    return _helper && _employPopup && !_helper->IsEmployed();
}

// One subscription to the popup is enough whatever the number of openings: the outcome is the same.
void HelperBuy::Interact(InteractableCharacter&) {
    if (!_employPopup) return;
    _employPopup->Show();
    if (!_hiredToken) _hiredToken = _employPopup->Hired.Add([this] { OnHired(); });
}

void HelperBuy::OnHired() {
    _employPopup->Hired.Remove(_hiredToken);
    // An empty token is what lets the next `Interact` subscribe again.
    _hiredToken = {};
    for (InteractablePlayerZone* zone : _interactablePlayerZone)
        if (zone) zone->Disable();
    for (engine::GameObject* object : _hideOnEmploy)
        if (object) object->SetActive(false);
    // The token check keeps a single subscription, so one dismissal restores the zones once.
    if (_helper && !_dismissedToken) _dismissedToken = _helper->Dismissed.Add([this] { OnDismissed(); });
}

void HelperBuy::OnDismissed() {
    _helper->Dismissed.Remove(_dismissedToken);
    _dismissedToken = {};
    for (InteractablePlayerZone* zone : _interactablePlayerZone)
        if (zone) zone->Enable();
    for (engine::GameObject* object : _hideOnEmploy)
        if (object) object->SetActive(true);
}

}  // namespace hotel
