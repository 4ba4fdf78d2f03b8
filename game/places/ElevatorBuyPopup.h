#pragma once

#include "game/ui/BuyPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hotel {

class Elevator;
class ElevatorLiftPopup;

// Sells one elevator rental; once it is paid the floor list follows at once.
class ElevatorBuyPopup : public BuyPopup {
public:
    // Set in the scene.
    engine::GameObject* _objectToShow = nullptr;
    engine::Text* _durationText = nullptr;
    Elevator* _elevator = nullptr;
    ElevatorLiftPopup* _liftPopup = nullptr;

    engine::GameObject& ObjectToShow() override;

protected:
    void Start() override;
    void OnSuccessfulBuy() override;
};

}  // namespace hotel
