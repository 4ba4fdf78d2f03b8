#pragma once

#include <string>
#include <vector>

#include "game/economy/UpgradeProperty.h"

namespace hotel {

class Shop;
class Upgrade;
class UpgradeModel;
class UpgradesController;

// One entry of the upgrade shop, as the designers wrote it: the upgrades it raises together, its price by
// level and the place that unlocks it. Its name is the entry's display name.
class UpgradeShopItem {
public:
    std::string Name;
    std::string _id;
    std::string _icon;
    UpgradeProperty _price;
    bool _hasRequiredPlace = false;
    std::string _requiredPlace;
    std::vector<Upgrade*> _upgrades;

    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::vector<Upgrade*>& Upgrades() const { return _upgrades; }

    bool IsAvailable(const Shop& shop) const;
    // The models of the upgrades in list order, asked of the controller once and kept.
    const std::vector<UpgradeModel*>& GetModels(UpgradesController& controller);
    // The highest level among the upgrades.
    int GetCurrentLevel(UpgradesController& controller);
    float GetPrice(UpgradesController& controller);
    bool CanLevelUp(UpgradesController& controller);

private:
    std::vector<UpgradeModel*> _models;
    bool _modelsTaken = false;
};

}  // namespace hotel
