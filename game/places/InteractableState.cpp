/*
 * Ties a place to its reserved guest; only that guest can end this state, and only while it is
 * current.
 */
#include "game/places/InteractableState.h"

namespace hotel {

void InteractableState::Reserve(engine::Handle<Guest> guest) {
    _guest = std::move(guest);
    _isInteractable = false;
}

bool InteractableState::TryEnter(Guest* guest) {
    if (!guest || guest != _guest.get() || !IsCurrent()) return false;
    ExitPhase();
    return true;
}

}  // namespace hotel
