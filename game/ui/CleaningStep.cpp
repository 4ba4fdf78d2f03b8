/*
 * Enters the zone step first, and only then ends the in-use phase through ExitPhase.
 */
#include "game/ui/CleaningStep.h"

#include "game/places/ActionState.h"

namespace hotel {

std::string CleaningStep::MissingTarget() const {
    return _actionState ? ZoneInteractStep::MissingTarget() : "in-use state";
}

void CleaningStep::OnEnter() {
    ZoneInteractStep::OnEnter();
    _actionState->ExitPhase();
}

}  // namespace hotel
