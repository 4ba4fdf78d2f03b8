/*
 * Shows and hides the marker on the place state's events while enabled, and fires its own event
 * after each show.
 */
#include "game/ui/PlaceStateView.h"

#include "game/places/PlaceState.h"

namespace hotel {

void PlaceStateView::Show() {
    View::Show();
    _events.Invoke();
}

void PlaceStateView::OnEnable() {
    if (!_placeState) return;
    _subscribed = _placeState;
    _showToken = _placeState->ShowView.Add([this] { Show(); });
    _hideToken = _placeState->HideView.Add([this] { Hide(); });
}

void PlaceStateView::OnDisable() {
    // Removal goes through the handle, so it reaches the state subscribed to even if the field has
    // changed.
    if (_subscribed) {
        _subscribed->ShowView.Remove(_showToken);
        _subscribed->HideView.Remove(_hideToken);
    }
    _subscribed.Reset();
}

// Hidden until the state next asks for the view.
void PlaceStateView::Start() {
    Hide();
}

}  // namespace hotel
