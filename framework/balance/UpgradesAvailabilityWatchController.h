#pragma once

#include <memory>
#include <vector>

#include "framework/balance/UpgradesController.h"
#include "framework/balance/UpgradesGroupDataConfig.h"
#include "framework/controllers/InSceneController.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace engine {
class Engine;
}
namespace OrvexCore::Game::Models {
class PlayerSoftCurrencyCollectModel;
}

namespace OrvexCore::Game::Controllers {

// Tells the scene, through the upgrades signals, whether any upgrade can be bought with the player's
// soft currency, each time that currency changes; spends in quick succession are checked once.
class UpgradesAvailabilityWatchController : public InSceneController {
public:
    ~UpgradesAvailabilityWatchController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    bool IsAnyItemCanBeUpdated();
    bool IsAnyItemCanBeUpdated(const Balance::UpgradesGroupDataConfig& group);
    bool IsAnyItemCanBeUpdated(const std::vector<Balance::UpgradePropertyDataConfig>& configs);
    bool IsAvailable(const Models::UpgradePropertyModel& model) const;

    UpgradesController* upgradesController = nullptr;
    Models::PlayerSoftCurrencyCollectModel* playerSoftCurrency = nullptr;

private:
    void OnCurrencyChange();
    float now() const;

    engine::Engine* _engine = nullptr;
    double _remembered = 0.0;
    float _lastTimeCheck = -1.0f;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _subscription;
};

}  // namespace OrvexCore::Game::Controllers
