/*
 * Binds a shop entry to its row on screen and carries out its purchase. Initialize fills the texts
 * and creates one UpgradeView per model, then Actualize refreshes price and maximum state. A click
 * runs BuyButton, which hands the row to the shop; Buy itself only dispatches a level-up signal
 * per upgrade, which UpgradesController handles. The services must be set before Initialize, since
 * without them it stops before making the views.
 */
#include "game/economy/UpgradeShopItemView.h"

#include <cctype>
#include <cmath>

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/haptics/IHapticService.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/Shop.h"
#include "game/economy/UpgradeModel.h"
#include "game/economy/UpgradeShopItem.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesController.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void UpgradeShopItemView::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
    injector.Get(_signalHub);
    injector.Get(_shop);
    injector.TryGet(_container);
    injector.TryGet(_hapticService);
}

void UpgradeShopItemView::Initialize(UpgradeShopItem& item) {
    if (_icon) _icon->SetSprite(item.Icon());
    _upgradeShopItem = &item;
    if (_nameText) _nameText->SetText(item.Name);
    if (_lockText && item._hasRequiredPlace) {
        std::string text = _lockTextFormat;
        const std::string key = "{place}";
        // Only the first "{place}" is replaced; a format without it is shown as written.
        if (auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), PlaceName(item._requiredPlace));
        _lockText->SetText(text);
    }
    if (!Ready()) return;
    for (UpgradeModel* model : item.GetModels(*_upgradesController)) {
        if (!_upgradeViewTemplate) break;
        // The container is optional, so without one the engine makes the view directly.
        engine::GameObject* created = _container
                                          ? _container->Instantiate(*_upgradeViewTemplate, _upgradeViewParent)
                                          : engine().Instantiate(*_upgradeViewTemplate, _upgradeViewParent);
        UpgradeView* view = created ? created->GetComponent<UpgradeView>() : nullptr;
        if (!view) {
            engine::Log::Error("Shop row '" + name() + "': the upgrade view template '" +
                               _upgradeViewTemplate->name() + "' makes no UpgradeView");
            // An object without the view component is of no use to the row and would otherwise
            // stay under the parent.
            if (created) engine().Destroy(created);
            break;
        }
        view->Initialize(*model);
        _upgradeViews.push_back(view);
        view->Actualize();
    }
    Actualize();
}

// Buttons are only ever closed here; opening them is left to OnEnable, which also looks at the
// required place.
void UpgradeShopItemView::Actualize() {
    if (!Ready()) return;
    if (_priceText) _priceText->SetText(NumberFormat::Idle(Price()));
    bool allMax = true;
    for (UpgradeView* view : _upgradeViews) {
        view->Actualize();
        allMax = allMax && view->IsMax();
    }
    // With no views to ask, allMax would stay true and close a row that can still rise, so the
    // entry's models decide.
    if (_upgradeViews.empty()) allMax = !_upgradeShopItem->CanLevelUp(*_upgradesController);
    if (allMax) {
        for (engine::Button* button : _buyButtons)
            if (button) button->SetInteractable(false);
        // Replaces the price written above, which no longer applies at the top level.
        if (_priceText) _priceText->SetText("Max");
    }
}

void UpgradeShopItemView::BuyButton() {
    if (!Ready() || !_shop || !_upgradeShopItem->CanLevelUp(*_upgradesController)) return;
    if (_shop->Buy(*this) && _hapticService) _hapticService->Selection();
    // Refreshes after a refused purchase too, so the row shows the present state either way.
    Actualize();
}

float UpgradeShopItemView::Price() const {
    // No finite balance reaches an infinite price, so an unbound row cannot look affordable.
    if (!Ready()) return INFINITY;
    // A computed price of 22.5 is shown and charged as 23.
    return std::ceil(_upgradeShopItem->GetPrice(*_upgradesController));
}

// Takes no money itself. Upgrades already at their top level get the signal as well, and
// UpgradeModel::LevelUp leaves them unchanged.
void UpgradeShopItemView::Buy() {
    if (!Ready()) return;
    auto& levelUp = _signalHub->Get<Signals::UpgradeLevelUp>();
    for (Upgrade* upgrade : _upgradeShopItem->Upgrades())
        if (upgrade) levelUp.Dispatch(upgrade);
}

bool UpgradeShopItemView::CanBeBought() const {
    return Ready() && _upgradeShopItem->CanLevelUp(*_upgradesController) && IsAvailable();
}

void UpgradeShopItemView::OnEnable() {
    // Binding comes first, because the availability checks below need the entry; the comparison
    // prevents a second binding on later enables.
    if (_initOnStart && _shopItem && _upgradeShopItem != _shopItem) Initialize(*_shopItem);
    for (engine::Button* button : _buyButtons) {
        if (!button) continue;
        // The handle is kept with its token so that OnDisable can tell whether the button still
        // exists before removing the callback.
        _clickTokens.emplace_back(engine::Handle<engine::Button>(button),
                                  button->onClick.Add([this] { BuyButton(); }));
    }
    if (!_upgradeShopItem) return;
    const bool available = IsAvailable();
    // A row at its top level stays closed, even though its entry is unlocked.
    const bool open = available && Ready() && _upgradeShopItem->CanLevelUp(*_upgradesController);
    for (engine::Button* button : _buyButtons)
        if (button) button->SetInteractable(open);
    // The marker follows the required place alone, so a row closed at its top level does not
    // appear locked.
    if (_unavailableModel) _unavailableModel->SetActive(!available);
}

void UpgradeShopItemView::OnDisable() {
    for (auto& [button, token] : _clickTokens)
        if (button) button->onClick.Remove(token);
    _clickTokens.clear();
}

std::string UpgradeShopItemView::PlaceName(const std::string& placeId) {
    std::string name;
    for (std::size_t i = 0; i < placeId.size(); ++i) {
        const char c = placeId[i];
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        const char before = i > 0 ? placeId[i - 1] : ' ';
        const bool wasDigit = std::isdigit(static_cast<unsigned char>(before)) != 0;
        // A space goes before a capital that does not follow a space, and before the first digit
        // of a run: "Room12" becomes "Room 12", while "ABTest" becomes "A B Test".
        if (i > 0 && ((upper && before != ' ') || (digit && !wasDigit))) name += ' ';
        name += c;
    }
    return name;
}

bool UpgradeShopItemView::Ready() const {
    if (_upgradeShopItem && _upgradesController && _signalHub) return true;
    // A missing service is logged once per row, since this check runs on each refresh and price
    // query; a row not yet bound stays silent.
    if (_upgradeShopItem && !_reportedMissingServices) {
        _reportedMissingServices = true;
        engine::Log::Error("Shop row '" + name() + "' for '" + _upgradeShopItem->Name +
                           "' has no upgrades controller or signal hub; it sells nothing");
    }
    return false;
}

bool UpgradeShopItemView::IsAvailable() const {
    if (!_upgradeShopItem) return false;
    if (!_upgradeShopItem->_hasRequiredPlace) return true;
    // Without a shop, an entry that needs a place counts as locked.
    return _shop && _upgradeShopItem->IsAvailable(*_shop);
}

}  // namespace hotel
