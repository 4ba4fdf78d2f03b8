/*
 * Start shows or hides the view by how far the purchase has got and subscribes to what can still
 * change it; the two handlers then apply those changes. A place already bought needs no
 * subscription, and one already available needs only Bought.
 */
#include "game/ui/BuyView.h"

#include "game/places/Place.h"

namespace hotel {

void BuyView::Show() {
    View::Show();
    _showEvents.Invoke();
}

void BuyView::Hide() {
    View::Hide();
    _hideEvents.Invoke();
}

void BuyView::Start() {
    if (!_place) return;
    if (_place->IsBought()) {
        ShowWhen(_buyViewAction == BuyViewAction::ShowOnBuy);
        return;
    }
    _subscribed = _place;
    _boughtToken = _place->Bought.Add([this] { OnBought(); });
    // Visible until the purchase whether or not the place is available, so availability is not
    // listened for.
    if (_buyViewAction == BuyViewAction::HideOnBuy) {
        Show();
        return;
    }
    if (!_place->IsAvailableToBuy()) {
        ShowWhen(_buyViewAction == BuyViewAction::HideOnAvailable);
        _availableToken = _place->AvailableToBuy.Add([this] { OnAvailableToBuy(); });
        return;
    }
    ShowWhen(_buyViewAction == BuyViewAction::ShowOnAvailable);
}

void BuyView::OnAvailableToBuy() {
    if (_subscribed) _subscribed->AvailableToBuy.Remove(_availableToken);
    // Cleared so that Unsubscribe does not remove the same token again.
    _availableToken = {};
    if (_buyViewAction == BuyViewAction::HideOnAvailable) Hide();
    if (_buyViewAction == BuyViewAction::ShowOnAvailable) Show();
}

void BuyView::OnBought() {
    Unsubscribe();
    // Only ShowOnBuy is visible after the purchase; a ShowOnAvailable view is hidden again here.
    ShowWhen(_buyViewAction == BuyViewAction::ShowOnBuy);
}

void BuyView::OnDestroy() {
    Unsubscribe();
}

void BuyView::Unsubscribe() {
    if (_subscribed) {
        _subscribed->Bought.Remove(_boughtToken);
        if (_availableToken) _subscribed->AvailableToBuy.Remove(_availableToken);
    }
    _subscribed.Reset();
    _availableToken = {};
}

void BuyView::ShowWhen(bool shown) {
    if (shown) {
        Show();
    } else {
        Hide();
    }
}

}  // namespace hotel
