#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace hotel {

class IBuyable;
class Shop;

// A popup that sells one thing through the shop: it shows the price and enables its buy button when the
// balance covers it. What follows a purchase is the concrete popup's.
class BuyPopup : public Popup {
public:
    // Set in the scene. The object must carry a component that is IBuyable.
    engine::GameObject* _objectToBuy = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Text* _priceText = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetShop(Shop* shop) { _shop = shop; }

    // The button's state is set here only, not while the popup stays open.
    void Show() override;
    void BuyButtonClick();
    IBuyable* ItemToBuy() const { return _itemToBuy; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSuccessfulBuy() = 0;

    Shop* _shop = nullptr;

private:
    IBuyable* _itemToBuy = nullptr;
    engine::Handle<engine::Button> _listenedButton;
    engine::EventToken _clickToken;
};

}  // namespace hotel
