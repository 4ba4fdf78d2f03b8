/*
 * Starts the balance from the soft currency settings given to the constructor, or from the default
 * ones.
 */
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"

#include "engine/di/Injector.h"
#include "engine/save/SaveStore.h"

namespace OrvexCore::Game::Models {

void PlayerSoftCurrencyCollectModel::Inject(engine::Injector& injector) {
    injector.Get(_store);
}

void PlayerSoftCurrencyCollectModel::Construct() {
    // Keeps a repeated call from initializing the balance again.
    if (_constructed) return;
    _constructed = true;
    const auto& settings = _settings ? *_settings : Settings::GameCoreSettings::def().softCurrency;
    Initialize(settings.startAmount.value(), kSaveKey, settings.splitEarnedAndCollected);
}

}  // namespace OrvexCore::Game::Models
