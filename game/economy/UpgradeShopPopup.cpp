/*
 * Opens the upgrade shop and builds its rows on demand. Show calls CreateRows while no rows exist,
 * then lets the base popup appear; each row is instantiated through the container and bound to one
 * entry.
 */
#include "game/economy/UpgradeShopPopup.h"

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/economy/UpgradeShopItemView.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void UpgradeShopPopup::Inject(engine::Injector& injector) {
    Popup::Inject(injector);
    injector.Get(_upgradesController);
    injector.Get(_container);
}

engine::GameObject& UpgradeShopPopup::ObjectToShow() {
    return _model ? *_model : Popup::ObjectToShow();
}

void UpgradeShopPopup::Show() {
    // If creation failed before the first row, the next opening tries again.
    if (_upgradeShopItemViews.empty()) CreateRows();
    Popup::Show();
}

void UpgradeShopPopup::CreateRows() {
    if (!_upgradeShopItemViewTemplate || !_container) {
        engine::Log::Error("Upgrade shop '" + name() +
                           "' has no row template or container; it shows no rows");
        return;
    }
    for (UpgradeShopItem& item : _upgradeShopItems) {
        UpgradeShopItemView* row = _container->InstantiateComponent<UpgradeShopItemView>(
            *_upgradeShopItemViewTemplate, _shopItemsParent);
        if (!row) {
            engine::Log::Error("Upgrade shop '" + name() + "': the row template '" +
                               _upgradeShopItemViewTemplate->name() + "' makes no UpgradeShopItemView");
            return;
        }
        // The row keeps the address of this element, so _upgradeShopItems must not be resized or
        // replaced while rows exist.
        row->Initialize(item);
        _upgradeShopItemViews.push_back(row);
    }
}

}  // namespace hotel
