/*
 * Connects a buy button to the soft currency and the upgrade model. Validate shows the price and
 * sets whether the button can be pressed; Buy tests the same conditions again before it pays. A
 * missing currency counts as 0 earned.
 */
#include "framework/balance/BuyButtonElementUpv.h"

#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/format/TextFormatter.h"

namespace OrvexCore::Game::Views::UI {

void BuyButtonElementUpv::InitInternal() {
    // The flag keeps a repeated init from adding a second listener, which would buy twice per tap.
    if (_button && !_listening) {
        _listening = true;
        _button->onClick.Add([this] { Buy(); });
    }
}

void BuyButtonElementUpv::Buy() {
    Models::UpgradePropertyModel& model = *_view->model;
    const double earned = _view->currency ? _view->currency->earned() : 0.0;
    // The button may still be tapped in the frame it turned off; nothing is paid that cannot buy.
    if (model.isMaxLevel() || model.locked() || earned < model.price() || !_view->currency) return;
    // Paid before the upgrade, because TryUpgrade may move the price on to the next level's.
    _view->currency->Use(static_cast<int>(model.price()));
    model.TryUpgrade();
}

void BuyButtonElementUpv::Validate(bool) {
    Models::UpgradePropertyModel& model = *_view->model;
    if (_txtPrice)
        _txtPrice->SetText(model.isMaxLevel() ? "-"
                                              : Tools::TextFormatter::ToIdleFormat(model.price(), 2, 1));
    const double earned = _view->currency ? _view->currency->earned() : 0.0;
    if (_button) _button->SetInteractable(model.price() <= earned && !model.locked() && !model.isMaxLevel());
}

}  // namespace OrvexCore::Game::Views::UI
