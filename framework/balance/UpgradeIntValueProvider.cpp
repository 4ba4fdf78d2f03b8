/*
 * Binds the provider to the model the upgrades controller gives for a config. The controller must
 * be injected before SetConfig; without it, or with an empty id, the model is null and value()
 * reads 0.
 */
#include "framework/balance/UpgradeIntValueProvider.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::Behaviours {

void UpgradeIntValueProvider::InjectMembers(engine::Injector& injector) {
    IntValueProvider::InjectMembers(injector);
    injector.TryGet(upgradesController);
}

void UpgradeIntValueProvider::SetConfig(const Balance::UpgradePropertyDataConfig& config) {
    _model = upgradesController && !config.id.empty() ? &upgradesController->GetModel(config) : nullptr;
    if (!_model) engine::Log::Error("Didn't get upgrade model for " + config.id);
}

}  // namespace OrvexCore::Game::Behaviours
