#pragma once

#include "engine/events/Event.h"
#include "game/ui/BuyPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hotel {

class InteractablePlayerZone;

// The hire popup of a helper: price and length of the employment; buying employs the helper.
class HelperBuyPopup : public BuyPopup {
public:
    // Set in the scene. `_objectToBuy` is the helper's object.
    engine::GameObject* _model = nullptr;
    InteractablePlayerZone* _playerZone = nullptr;
    engine::Text* _durationText = nullptr;

    engine::Event<> Hired;

    engine::GameObject& ObjectToShow() override;
    void Show() override;
    void Hide() override;

protected:
    void OnSuccessfulBuy() override;
};

}  // namespace hotel
