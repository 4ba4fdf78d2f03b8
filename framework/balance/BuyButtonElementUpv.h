#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// Buys the next step for soft currency: the price, and a button that works only when the purchase can.
class BuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Text> _txtPrice;
    engine::Handle<engine::Button> _button;

    void InitInternal() override;
    void Validate(bool animate) override;

private:
    void Buy();
    bool _listening = false;
};

}  // namespace OrvexCore::Game::Views::UI
