#include "game/places/InteractablePlace.h"

#include "engine/events/Log.h"
#include "game/places/InteractableState.h"

namespace hotel {

void InteractablePlace::Reserve(engine::Handle<Guest> guest) {
    if (_interactableState) _interactableState->Reserve(std::move(guest));
}

bool InteractablePlace::CanCheckIn() const {
    return _interactableState && _interactableState->IsInteractable();
}

void InteractablePlace::Start() {
    if (IsBought()) EnterFreeState();
}

void InteractablePlace::OnBuy() {
    EnterFreeState();
}

// A place bought before it started must not enter its free state a second time at start.
void InteractablePlace::EnterFreeState() {
    if (_freeStateEntered) return;
    if (!_interactableState) {
        engine::Log::Error("InteractablePlace '" + Id() + "' has no interactable state; no guest can use it");
        return;
    }
    _freeStateEntered = true;
    _interactableState->EnterPhase();
}

}  // namespace hotel
