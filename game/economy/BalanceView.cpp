/*
 * Keeps a text label equal to the balance's whole amount, redrawing on enable and on each change
 * raised while enabled.
 */
#include "game/economy/BalanceView.h"

#include "engine/ui/Text.h"
#include "game/economy/Balance.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void BalanceView::OnEnable() {
    if (!_balance) return;
    _subscribed = _balance;
    _changedToken = _balance->Changed.Add([this] { Refresh(); });
    Refresh();
}

void BalanceView::OnDisable() {
    // A balance destroyed before this label empties the handle, and there is nothing left to
    // unsubscribe from.
    if (_subscribed) _subscribed->Changed.Remove(_changedToken);
    _subscribed.Reset();
}

void BalanceView::Refresh() {
    if (_text && _subscribed) _text->SetText(NumberFormat::Whole(_subscribed->Amount()));
}

}  // namespace hotel
