#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// Buys the next step for a rewarded video, granted only when the video paid out.
class RvBuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Button> _button;
    std::string placement = "rv_upgrades";

    void InitInternal() override;
    void Validate(bool animate) override;

private:
    void Watch();
    bool _listening = false;
};

}  // namespace OrvexCore::Game::Views::UI
