/*
 * Sells the one IBuyable found on the configured object. OnEnable looks the item up and listens to
 * the button, Show sets the button and price, and a click buys through the shop and calls
 * OnSuccessfulBuy only when Buy returns true.
 */
#include "game/ui/BuyPopup.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Shop.h"
#include "game/places/IBuyable.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void BuyPopup::Inject(engine::Injector& injector) {
    Popup::Inject(injector);
    injector.Get(_shop);
}

void BuyPopup::OnEnable() {
    // Looked up again on each enable. Without an object or component it stays null, and then Show
    // disables the button and a click does nothing.
    _itemToBuy = _objectToBuy ? _objectToBuy->GetComponent<IBuyable>() : nullptr;
    if (!_itemToBuy) engine::Log::Error("Buy popup '" + name() + "' has nothing buyable to sell");
    if (_buyButton) {
        _listenedButton = _buyButton;
        _clickToken = _buyButton->onClick.Add([this] { BuyButtonClick(); });
    }
}

void BuyPopup::OnDisable() {
    if (_listenedButton) _listenedButton->onClick.Remove(_clickToken);
    _listenedButton.Reset();
}

void BuyPopup::Show() {
    Popup::Show();
    const bool affordable = _shop && _itemToBuy && _shop->CanBuy(*_itemToBuy);
    if (_buyButton) _buyButton->SetInteractable(affordable);
    if (_priceText && _itemToBuy) _priceText->SetText(NumberFormat::General(_itemToBuy->Price()));
}

void BuyPopup::BuyButtonClick() {
    if (!_shop || !_itemToBuy) return;
    if (_shop->Buy(*_itemToBuy)) OnSuccessfulBuy();
}

}  // namespace hotel
