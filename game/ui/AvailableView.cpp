/*
 * Hides the sign at once if its place can already be bought, otherwise on the place's first
 * AvailableToBuy event.
 */
#include "game/ui/AvailableView.h"

#include "game/places/Place.h"

namespace hotel {

void AvailableView::Start() {
    if (!_place) return;
    if (_place->IsAvailableToBuy()) {
        Hide();
        return;
    }
    _subscribed = _place;
    _availableToken = _place->AvailableToBuy.Add([this] { OnAvailableToBuy(); });
}

void AvailableView::OnAvailableToBuy() {
    if (_subscribed) _subscribed->AvailableToBuy.Remove(_availableToken);
    _subscribed.Reset();
    Hide();
}

void AvailableView::OnDestroy() {
    // The handler captures this view directly, so it must not outlive it.
    if (_subscribed) _subscribed->AvailableToBuy.Remove(_availableToken);
}

}  // namespace hotel
