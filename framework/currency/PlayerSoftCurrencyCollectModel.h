/*
 * Sets up the same balance in two ways: default construction followed by Inject and then
 * Construct, or a constructor that takes the store and the settings and constructs at once.
 */
#pragma once

#include "framework/currency/SoftCurrencyCollectModel.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Models {

// The player's soft currency, kept under "SoftCurrencyAmount" and started from the settings' amount.
class PlayerSoftCurrencyCollectModel : public SoftCurrencyCollectModel {
public:
    static constexpr const char* kSaveKey = "SoftCurrencyAmount";

    PlayerSoftCurrencyCollectModel() = default;
    PlayerSoftCurrencyCollectModel(engine::SaveStore& store,
                                   const Settings::GameCoreSettings::SoftCurrency& settings)
        : SoftCurrencyCollectModel(store), _settings(&settings) {
        Construct();
    }

    void Inject(engine::Injector& injector);
    void Construct();

private:
    // Not owned; while it is null, Construct falls back to the default settings.
    const Settings::GameCoreSettings::SoftCurrency* _settings = nullptr;
    bool _constructed = false;
};

}  // namespace OrvexCore::Game::Models
