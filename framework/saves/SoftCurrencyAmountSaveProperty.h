#pragma once

#include "framework/saves/SaveProperty.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::SaveProperties {

// The player's soft-currency balance; a new player starts with the settings' start amount.
class SoftCurrencyAmountSaveProperty : public SaveProperty<int> {
public:
    // The start amount of the framework settings.
    SoftCurrencyAmountSaveProperty() = default;
    SoftCurrencyAmountSaveProperty(engine::SaveStore& store,
                                   const Configs::IntPlatformDecoupledConfig& startAmount)
        : SaveProperty(store), _startAmount(&startAmount) {}

    std::string key() const override { return "SoftCurrencyAmount"; }
    int defaultValue() override {
        return _startAmount ? _startAmount->value()
                            : Settings::GameCoreSettings::def().softCurrency.startAmount.value();
    }

private:
    const Configs::IntPlatformDecoupledConfig* _startAmount = nullptr;
};

}  // namespace OrvexCore::Game::SaveProperties
