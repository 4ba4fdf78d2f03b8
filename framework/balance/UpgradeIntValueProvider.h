#pragma once

#include "framework/balance/UpgradesController.h"
#include "framework/balance/ValueProvider.h"

namespace OrvexCore::Game::Behaviours {

// An upgrade's current value as a whole number, for components that read it through a provider.
class UpgradeIntValueProvider : public IntValueProvider {
public:
    void SetConfig(const Balance::UpgradePropertyDataConfig& config);
    void SetModel(Models::UpgradePropertyModel* model) { _model = model; }
    // 0 without a model.
    int value() const override { return _model ? _model->valueInt() : 0; }

    Controllers::UpgradesController* upgradesController = nullptr;

protected:
    void InjectMembers(engine::Injector& injector) override;

    Models::UpgradePropertyModel* _model = nullptr;
};

// The provider of one upgrade named in the scene.
class SingleUpgradeIntValueProvider : public UpgradeIntValueProvider {
public:
    Balance::UpgradePropertyDataConfig _upgradeConfig;

    void Construct() override { SetConfig(_upgradeConfig); }
};

}  // namespace OrvexCore::Game::Behaviours
