#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeModel.h"

namespace hotel {

class SignalHub;

// Answers every upgrade value of the hotel scene and raises levels when the shop asks. Models are made on
// first use and read their level from the save file; readers ask each time, so a level-up shows at once.
class UpgradesController : public engine::Behaviour, public engine::IInjectable {
public:
    void Inject(engine::Injector& injector) override;
    void SetUpgrades(std::vector<Upgrade*> upgrades) { _upgrades = std::move(upgrades); }
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }

    UpgradeModel& GetModel(std::string_view id);
    UpgradeModel& GetModel(const UpgradeSelect& select) { return GetModel(select.Text); }
    UpgradeModel& GetModel(const Upgrade& upgrade) { return GetModel(upgrade.Id()); }
    float GetValue(std::string_view id) { return GetModel(id).CurrentValue(); }
    float GetValue(const UpgradeSelect& select) { return GetValue(select.Text); }
    // The first asset with the identifier, or null.
    Upgrade* GetConfig(std::string_view id) const;
    void LevelUp(Upgrade* upgrade);

protected:
    void Start() override;

private:
    std::vector<Upgrade*> _upgrades;
    SignalHub* _signalHub = nullptr;
    std::map<std::string, std::unique_ptr<UpgradeModel>, std::less<>> _models;
    // Neutral assets for identifiers the designers gave no asset, so that a gap in the data never stops play.
    std::deque<Upgrade> _standIns;
};

}  // namespace hotel
