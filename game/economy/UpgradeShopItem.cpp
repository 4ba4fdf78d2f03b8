/*
 * Answers a shop entry's questions by combining the models of its upgrades, which GetModels
 * fetches from the controller and caches for the level, price and level-up queries.
 */
#include "game/economy/UpgradeShopItem.h"

#include <algorithm>

#include "game/economy/Shop.h"
#include "game/economy/UpgradeModel.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

bool UpgradeShopItem::IsAvailable(const Shop& shop) const {
    return !_hasRequiredPlace || shop.IsBought(_requiredPlace);
}

const std::vector<UpgradeModel*>& UpgradeShopItem::GetModels(UpgradesController& controller) {
    // A flag, not an emptiness test, marks the fetch as done; the first controller's models stay,
    // whichever controller is passed later.
    if (!_modelsTaken) {
        _modelsTaken = true;
        for (Upgrade* upgrade : _upgrades)
            if (upgrade) _models.push_back(&controller.GetModel(*upgrade));
    }
    return _models;
}

int UpgradeShopItem::GetCurrentLevel(UpgradesController& controller) {
    int level = 0;
    // Levels 2 and 5 price the entry at level 5; without models the level is 0.
    for (const UpgradeModel* model : GetModels(controller)) level = std::max(level, model->CurrentLevel());
    return level;
}

float UpgradeShopItem::GetPrice(UpgradesController& controller) {
    return _price.Calculate(GetCurrentLevel(controller));
}

bool UpgradeShopItem::CanLevelUp(UpgradesController& controller) {
    const auto& models = GetModels(controller);
    return std::any_of(models.begin(), models.end(), [](const UpgradeModel* m) { return m->CanLevelUp(); });
}

}  // namespace hotel
