/*
 * Accepts every character and answers an interaction by showing the notice, or by logging an error
 * when none is set.
 */
#include "game/ui/NoAvailable.h"

#include "engine/events/Log.h"
#include "game/ui/View.h"

namespace hotel {

void NoAvailable::Interact(InteractableCharacter&) {
    if (_noAvailablePopup) {
        _noAvailablePopup->Show();
    } else {
        engine::Log::Error("'" + name() + "' has no notice to show");
    }
}

bool NoAvailable::CanInteract(InteractableCharacter&) {
    return true;
}

}  // namespace hotel
