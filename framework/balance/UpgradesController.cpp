/*
 * Looks models up by configuration id in a linear search and builds missing ones on the injected
 * save store.
 */
#include "framework/balance/UpgradesController.h"

#include "engine/di/Injector.h"
#include "engine/save/SaveStore.h"

namespace OrvexCore::Game::Controllers {

void UpgradesController::Inject(engine::Injector& injector) {
    injector.Get(_store);
}

Models::UpgradePropertyModel& UpgradesController::GetModel(const Balance::UpgradePropertyDataConfig& config) {
    for (auto& model : _models) {
        if (model->id() == config.id) return *model;
    }
    return CreateModel(config);
}

Models::UpgradePropertyModel& UpgradesController::CreateModel(
    const Balance::UpgradePropertyDataConfig& config) {
    // Dereferences the store, so Inject or the constructor taking a store must come first.
    _models.push_back(std::make_unique<Models::UpgradePropertyModel>(config, *_store));
    return *_models.back();
}

}  // namespace OrvexCore::Game::Controllers
