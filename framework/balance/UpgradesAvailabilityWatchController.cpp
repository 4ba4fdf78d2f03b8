/*
 * Turns soft currency changes into one of two signals, upgrade available or not available.
 * Construct subscribes to the wallet, each change is filtered by time and direction, and what
 * passes leads to a scan of the models. The scan compares price, level limit and lock with the
 * balance.
 */
#include "framework/balance/UpgradesAvailabilityWatchController.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Controllers {

namespace Signals = Misc::OCSgnl;

// The callback captures this controller, so it has to be detached before the object goes away.
UpgradesAvailabilityWatchController::~UpgradesAvailabilityWatchController() {
    if (_subscription && _subscription->IsAddedToSignal()) _subscription->Off();
}

void UpgradesAvailabilityWatchController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(upgradesController);
    injector.Get(playerSoftCurrency);
    _engine = injector.container().engine();
}

void UpgradesAvailabilityWatchController::Construct() {
    if (!playerSoftCurrency) return;
    _remembered = playerSoftCurrency->earned();
    _subscription = playerSoftCurrency->onChange.On([this](unsigned) { OnCurrencyChange(); });
}

float UpgradesAvailabilityWatchController::now() const {
    return _engine ? static_cast<float>(_engine->time().time()) : 0.0f;
}

void UpgradesAvailabilityWatchController::OnCurrencyChange() {
    const double earned = playerSoftCurrency->earned();
    // An empty wallet is answered at once, with no scan and no time filter.
    if (earned == 0.0) {
        if (hub) hub->Get<Signals::UpgradesSignals::UpgradeIsNotAvailable>().Dispatch();
        return;
    }
    const double old = _remembered;
    _remembered = earned;
    // Only a drop within 0.1 s of the last check is skipped. After a check at 5.00 s, falling from
    // 100 to 80 at 5.05 s is ignored, while rising from 80 to 90 at 5.06 s is checked. The initial
    // -1 lets the first change through.
    if (_lastTimeCheck >= 0.0f && now() - _lastTimeCheck < 0.1f && old > earned) return;
    _lastTimeCheck = now();
    if (!hub) return;
    if (IsAnyItemCanBeUpdated())
        hub->Get<Signals::UpgradesSignals::UpgradeIsAvailable>().Dispatch();
    else
        hub->Get<Signals::UpgradesSignals::UpgradeIsNotAvailable>().Dispatch();
}

bool UpgradesAvailabilityWatchController::IsAvailable(const Models::UpgradePropertyModel& model) const {
    const double earned = playerSoftCurrency ? playerSoftCurrency->earned() : 0.0;
    return earned >= model.price() && !model.isMaxLevel() && !model.locked();
}

// Looks only at models that already exist in the upgrades controller, unlike the overloads taking
// configurations.
bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated() {
    for (const auto& model : upgradesController->models())
        if (IsAvailable(*model)) return true;
    return false;
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const Balance::UpgradesGroupDataConfig& group) {
    return IsAnyItemCanBeUpdated(group.propertyConfigs);
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const std::vector<Balance::UpgradePropertyDataConfig>& configs) {
    // GetModel makes a model that does not exist yet, so this query can add to the controller's
    // list.
    for (const auto& config : configs)
        if (IsAvailable(upgradesController->GetModel(config))) return true;
    return false;
}

}  // namespace OrvexCore::Game::Controllers
