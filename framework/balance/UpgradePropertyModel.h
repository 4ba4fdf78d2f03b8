#pragma once

#include <optional>
#include <string>

#include "framework/balance/UpgradePropertyDataConfig.h"
#include "framework/controllers/CoreModel.h"
#include "framework/saves/UpgradePropertySaveData.h"

namespace engine {
class SaveStore;
}

namespace OrvexCore::Game::Models {

// One upgrade property at play: its persisted level and milestone, its cached price and the values its
// curves give around the current level.
class UpgradePropertyModel : public CoreModel {
public:
    static constexpr unsigned Upgrade = 1;
    static constexpr unsigned LevelUp = 2;
    static constexpr unsigned Locked = 3;

    UpgradePropertyModel(Balance::UpgradePropertyDataConfig dataConfig, engine::SaveStore& store);

    // One purchase: a milestone inside the level, or the next level. False at the maximum level.
    bool TryUpgrade();
    void SetLocked(bool locked);
    // Recomputes the cached milestone count and price from the current level.
    void Validate();

    const std::string& id() const { return _dataConfig.id; }
    int level() const;
    int milestone() const;
    int maxLevel() const { return _dataConfig.maxLevel; }
    int maxMilestone() const { return _maxMilestone; }
    double price() const { return _price; }
    bool locked() const { return _locked; }
    double value() const;
    int valueInt() const;
    double prevValue() const;
    double nextValue() const;
    double prevValueDelta() const { return value() - prevValue(); }
    double nextValueDelta() const { return nextValue() - value(); }
    std::optional<std::string> valueMeasuringUnit() const;
    bool isMaxLevel() const { return maxLevel() > 0 && level() >= maxLevel(); }
    bool isMaxMilestone() const { return milestone() >= _maxMilestone; }
    bool hasMilestone() const { return _dataConfig.milestoneConfig.has_value(); }
    const Balance::GameBalancePropertyConfig& priceConfig() const { return _dataConfig.priceConfig; }
    const Balance::GameBalancePropertyConfig& valueConfig() const { return _dataConfig.valueConfig; }
    const std::optional<Balance::GameBalancePropertyConfig>& milestoneConfig() const {
        return _dataConfig.milestoneConfig;
    }
    const Balance::UpgradePropertyDataConfig& dataConfig() const { return _dataConfig; }

private:
    void ClampSavedRecord();
    SaveProperties::UpgradePropertyInternalSaveData& record() const;

    Balance::UpgradePropertyDataConfig _dataConfig;
    mutable SaveProperties::UpgradePropertySaveData _saveData;
    bool _locked = false;
    int _maxMilestone = -1;
    double _price = 0.0;
};

}  // namespace OrvexCore::Game::Models
