/*
 * Follows a place state's two view events with the reactions swapped, from enabling to disabling.
 */
#include "game/ui/InvertedPlaceStateView.h"

#include "game/places/PlaceState.h"

namespace hotel {

void InvertedPlaceStateView::OnEnable() {
    if (!_placeState) return;
    _subscribed = _placeState;
    _showToken = _placeState->ShowView.Add([this] { Hide(); });
    _hideToken = _placeState->HideView.Add([this] { Show(); });
}

void InvertedPlaceStateView::OnDisable() {
    // The handle names the object actually subscribed to, even if the scene field has changed
    // since.
    if (_subscribed) {
        _subscribed->ShowView.Remove(_showToken);
        _subscribed->HideView.Remove(_hideToken);
    }
    _subscribed.Reset();
}

}  // namespace hotel
