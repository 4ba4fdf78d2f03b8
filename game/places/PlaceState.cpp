#include "game/places/PlaceState.h"

namespace hotel {

void PlaceState::EnterPhase() {
    _isCurrent = true;
    ShowView.Invoke();
    OnEnterPhase();
}

// A chain with two current states would hand one guest to the place twice.
void PlaceState::ExitPhase() {
    if (!_isCurrent) return;
    _isCurrent = false;
    OnExitPhase();
    HideView.Invoke();
    if (NextState) NextState->EnterPhase();
}

}  // namespace hotel
