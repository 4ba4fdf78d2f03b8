#pragma once

#include <string>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/places/IBuyable.h"

namespace engine {
class Button;
class GameObject;
class IInstantiator;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace hotel {

class Shop;
class SignalHub;
class UpgradeShopItem;
class UpgradeView;
class UpgradesController;

// One row of the upgrade shop: the entry's icon, name, price and one view per upgrade; buying it raises
// every upgrade of the entry that can still rise by one level.
class UpgradeShopItemView : public engine::Behaviour, public engine::IInjectable, public IBuyable {
public:
    // Set in the scene.
    engine::Image* _icon = nullptr;
    const engine::Template* _upgradeViewTemplate = nullptr;
    engine::Transform* _upgradeViewParent = nullptr;
    engine::Text* _priceText = nullptr;
    engine::Text* _nameText = nullptr;
    std::vector<engine::Button*> _buyButtons;
    engine::GameObject* _unavailableModel = nullptr;
    // On the lock marker: "{place}" becomes the name of the place that unlocks the entry.
    engine::Text* _lockText = nullptr;
    std::string _lockTextFormat = "Buy {place} to unlock";
    bool _initOnStart = false;
    UpgradeShopItem* _shopItem = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }
    void SetShop(Shop* shop) { _shop = shop; }
    void SetInstantiator(engine::IInstantiator* container) { _container = container; }
    void SetHapticService(OrvexCore::Game::API::IHapticService* service) { _hapticService = service; }

    void Initialize(UpgradeShopItem& item);
    void Actualize();
    void BuyButton();

    UpgradeShopItem* ShopItem() const { return _upgradeShopItem; }
    const std::vector<UpgradeView*>& UpgradeViews() const { return _upgradeViews; }

    // "CoffeeMaker" reads "Coffee Maker".
    static std::string PlaceName(const std::string& placeId);

    // The entry's price at its level, rounded up to the whole money the balance pays with.
    float Price() const override;
    void Buy() override;
    bool CanBeBought() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Ready() const;
    bool IsAvailable() const;

    UpgradesController* _upgradesController = nullptr;
    SignalHub* _signalHub = nullptr;
    Shop* _shop = nullptr;
    engine::IInstantiator* _container = nullptr;
    OrvexCore::Game::API::IHapticService* _hapticService = nullptr;
    UpgradeShopItem* _upgradeShopItem = nullptr;
    std::vector<UpgradeView*> _upgradeViews;
    std::vector<std::pair<engine::Handle<engine::Button>, engine::EventToken>> _clickTokens;
    mutable bool _reportedMissingServices = false;
};

}  // namespace hotel
