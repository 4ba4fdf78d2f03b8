#pragma once

#include "framework/saves/SaveProperty.h"
#include "framework/settings/PlatformDecoupledConfig.h"

namespace OrvexCore::Game::SaveProperties {

// The player's soft-currency balance; a new player starts with the settings' start amount.
class SoftCurrencyAmountSaveProperty : public SaveProperty<int> {
public:
    SoftCurrencyAmountSaveProperty(engine::SaveStore& store,
                                   const Configs::IntPlatformDecoupledConfig& startAmount)
        : SaveProperty(store), _startAmount(startAmount) {}

    std::string key() const override { return "SoftCurrencyAmount"; }
    int defaultValue() override { return _startAmount.value(); }

private:
    const Configs::IntPlatformDecoupledConfig& _startAmount;
};

}  // namespace OrvexCore::Game::SaveProperties
