/*
 * Runs the opening and closing of one service request. MakeRequest opens it and enables its zone,
 * a character's Interact hands over the item, and the derived class's OnUseItem decides what
 * follows. Both endings pass through Cancel, which closes the zone and dispatches EndRequest;
 * Complete then adds the Done status and its own events. Missing scene links are logged once per
 * request instead of at each use.
 */
#include "game/guests/Request.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/characters/InteractableCharacter.h"
#include "game/characters/Item.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/places/InteractableCharacterZone.h"

namespace hotel {

void Request::Inject(engine::Injector& injector) {
    injector.Get(_signalHub);
}

const Item* Request::RequiredItem() const {
    const Item* item = _requiredItem ? _requiredItem->GetComponent<Item>() : nullptr;
    if (!item && !_reportedMissingItem) {
        _reportedMissingItem = true;
        engine::Log::Error("Request '" + name() + "' has no required item; nothing can serve it");
    }
    return item;
}

// The zone stays off until MakeRequest turns it on, so nobody can serve a request that is not
// open.
void Request::Awake() {
    if (_interactableCharacterZone) {
        _interactableCharacterZone->Disable();
    } else if (!_reportedMissingZone) {
        _reportedMissingZone = true;
        engine::Log::Error("Request '" + name() + "' has no zone; nothing can be handed over to it");
    }
}

void Request::Start() {
    if (_requestOnStart) MakeRequest();
}

void Request::MakeRequest() {
    // An open request ignores further calls, so Requested and OnRequest run once per opening.
    if (_isRequested) return;
    // Handlers of Requested still see IsRequested() as false, since the flag is set after them.
    Requested.Invoke();
    _isRequested = true;
    _interactable = true;
    // The status is left alone here: a reopened request keeps its previous ending until it ends
    // again.
    if (_interactableCharacterZone) _interactableCharacterZone->Enable();
    OnRequest();
}

bool Request::CanInteract(InteractableCharacter& player) {
    return _isRequested && _interactable && player.CanUseItem(RequiredItem());
}

// The item goes to UseItemPoint, or to the request's own transform when that is unset. OnUseItem
// runs only if the character really used the item.
void Request::Interact(InteractableCharacter& character) {
    engine::Transform& destination = UseItemPoint ? *UseItemPoint : transform();
    if (character.TryUseItem(RequiredItem(), destination)) OnUseItem();
}

void Request::Cancel(bool changeStatus) {
    _isRequested = false;
    if (_interactableCharacterZone) _interactableCharacterZone->Disable();
    if (changeStatus) {
        _status = RequestStatus::Canceled;
        End.Invoke(this);
    }
    // On the way through Complete this signal goes out before the status becomes Done, so
    // listeners still read the older status.
    if (SignalHub* hub = Hub()) hub->Get<Signals::EndRequest>().Dispatch(this);
    OnCancel();
}

void Request::Complete() {
    // OnCancel therefore runs for served requests too. The full order is EndRequest, OnCancel,
    // End, OnDone, Done.
    Cancel(false);
    _status = RequestStatus::Done;
    End.Invoke(this);
    OnDone();
    Done.Invoke(this);
}

SignalHub* Request::Hub() const {
    if (!_signalHub && !_reportedMissingHub) {
        _reportedMissingHub = true;
        engine::Log::Error("Request '" + name() + "' has no signal hub; its signals reach nobody");
    }
    return _signalHub;
}

bool Request::IsCharacterInZone() const {
    return _interactableCharacterZone && _interactableCharacterZone->IsCharacterInside();
}

}  // namespace hotel
