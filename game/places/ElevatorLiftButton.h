#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace hotel {

class Floor;

// One storey's button in the lift popup: usable once its storey is bought, even while the popup is open.
class ElevatorLiftButton : public engine::Behaviour {
public:
    // Set in the scene.
    Floor* _floor = nullptr;

    engine::Event<Floor&> OnClick;

    Floor* TargetFloor() const { return _floor; }
    engine::Button* Button() const { return _button.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFloorBought();
    void Click();
    void StopWaitingForFloor();

    engine::Handle<engine::Button> _button;
    engine::Handle<Floor> _waitedFloor;
    engine::EventToken _boughtToken;
    engine::EventToken _clickToken;
};

}  // namespace hotel
