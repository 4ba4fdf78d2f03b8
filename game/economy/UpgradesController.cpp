/*
 * Maps upgrade identifiers to live models, creating each on first request and reusing it
 * afterwards. Level-up signals from shop rows arrive through the handler set in Start and reach
 * the same models that readers query.
 */
#include "game/economy/UpgradesController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"

namespace hotel {

void UpgradesController::Inject(engine::Injector& injector) {
    injector.Get(_signalHub);
}

UpgradeModel& UpgradesController::GetModel(std::string_view id) {
    auto it = _models.find(id);
    if (it != _models.end()) return *it->second;
    const Upgrade* config = GetConfig(id);
    if (!config) {
        engine::Log::Error("Upgrades: no asset for '" + std::string(id) +
                           "'; its value stays at a neutral 1");
        Upgrade standIn;
        standIn.Name = std::string(id);
        standIn.UpgradeSelect.Text = std::string(id);
        standIn.Property = {1.0f, 0.0f, Formula::Plus};
        standIn.MaxLevel = 0;
        _standIns.push_back(std::move(standIn));
        // The model keeps this address; a deque does not move its elements when more are appended.
        config = &_standIns.back();
    }
    auto model = std::make_unique<UpgradeModel>(*config, engine().saves());
    // Models are held by pointer, so returned references stay valid as the map grows.
    return *_models.emplace(std::string(id), std::move(model)).first->second;
}

Upgrade* UpgradesController::GetConfig(std::string_view id) const {
    for (Upgrade* upgrade : _upgrades)
        if (upgrade && upgrade->Id() == id) return upgrade;
    return nullptr;
}

void UpgradesController::LevelUp(Upgrade* upgrade) {
    if (upgrade) GetModel(*upgrade).LevelUp();
}

void UpgradesController::Start() {
    if (_signalHub)
        _signalHub->Get<Signals::UpgradeLevelUp>().On(*this, [this](Upgrade* upgrade) { LevelUp(upgrade); });
}

}  // namespace hotel
