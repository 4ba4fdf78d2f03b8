#pragma once

#include <vector>

#include "game/economy/UpgradeShopItem.h"
#include "game/ui/Popup.h"

namespace engine {
class IInstantiator;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class Shop;
class UpgradeShopItemView;
class UpgradesController;

// The upgrade shop: one row per entry, in display order, made on the first opening and kept.
class UpgradeShopPopup : public Popup {
public:
    // Set in the scene. The scene's own copies of the entries (see UpgradeShopItemCatalog).
    Shop* _shop = nullptr;
    std::vector<UpgradeShopItem> _upgradeShopItems;
    const engine::Template* _upgradeShopItemViewTemplate = nullptr;
    engine::Transform* _shopItemsParent = nullptr;
    engine::GameObject* _model = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }
    void SetInstantiator(engine::IInstantiator* container) { _container = container; }

    engine::GameObject& ObjectToShow() override;
    void Show() override;
    const std::vector<UpgradeShopItemView*>& Rows() const { return _upgradeShopItemViews; }

private:
    void CreateRows();

    UpgradesController* _upgradesController = nullptr;
    engine::IInstantiator* _container = nullptr;
    std::vector<UpgradeShopItemView*> _upgradeShopItemViews;
};

}  // namespace hotel
