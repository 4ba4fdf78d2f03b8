/*
 * Keeps a lift button's usability in step with its floor's purchase and turns clicks into OnClick
 * with that floor. Awake sets the first state and waits for the purchase if needed; clicks are
 * heard only between OnEnable and OnDisable, while the wait for the purchase lasts until it
 * happens or the button is destroyed.
 */
#include "game/places/ElevatorLiftButton.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/places/Floor.h"

namespace hotel {

void ElevatorLiftButton::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    if (!_button) engine::Log::Error("Lift button '" + name() + "' has no button on its object");
    if (!_floor) engine::Log::Error("Lift button '" + name() + "' has no floor; it stays disabled");
    const bool bought = _floor && _floor->IsBought();
    if (_button) _button->SetInteractable(bought);
    if (_floor && !bought) {
        _waitedFloor = _floor;
        _boughtToken = _floor->Bought.Add([this] { OnFloorBought(); });
    }
}

// A floor may read its saved purchase after this button woke; the button catches up when it is shown.
void ElevatorLiftButton::OnEnable() {
    if (_button) {
        if (_floor && _floor->IsBought()) _button->SetInteractable(true);
        _clickToken = _button->onClick.Add([this] { Click(); });
    }
}

void ElevatorLiftButton::OnDisable() {
    if (_button) _button->onClick.Remove(_clickToken);
    _clickToken = {};
}

void ElevatorLiftButton::OnDestroy() {
    StopWaitingForFloor();
}

void ElevatorLiftButton::OnFloorBought() {
    StopWaitingForFloor();
    if (_button) _button->SetInteractable(true);
}

void ElevatorLiftButton::Click() {
    if (_floor) OnClick.Invoke(*_floor);
}

// The handle is cleared after removal, so a second call, such as OnDestroy after the purchase,
// does nothing.
void ElevatorLiftButton::StopWaitingForFloor() {
    if (_waitedFloor) _waitedFloor->Bought.Remove(_boughtToken);
    _waitedFloor.Reset();
}

}  // namespace hotel
