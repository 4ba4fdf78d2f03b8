/*
 * Listens to the floor buttons from the moment it is shown, sends the chosen floor to the elevator
 * and then hides.
 */
#include "game/places/ElevatorLiftPopup.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "game/places/Elevator.h"
#include "game/places/ElevatorLiftButton.h"

namespace hotel {

engine::GameObject& ElevatorLiftPopup::ObjectToShow() {
    return _objectToShow ? *_objectToShow : Popup::ObjectToShow();
}

void ElevatorLiftPopup::Show() {
    Popup::Show();
    // Old subscriptions go before new ones are added, so each listed button calls back once per
    // click.
    StopListening();
    for (ElevatorLiftButton* button : _elevatorLiftButtons) {
        if (!button) continue;
        _listened.push_back({button, button->OnClick.Add([this](Floor& floor) { OnFloorChosen(floor); })});
    }
}

void ElevatorLiftPopup::OnDestroy() {
    StopListening();
    Popup::OnDestroy();
}

void ElevatorLiftPopup::OnFloorChosen(Floor& floor) {
    if (_elevator)
        _elevator->Elevate(floor);
    else
        engine::Log::Error("Lift popup '" + name() + "' has no elevator; the worker stays");
    Hide();
}

// Buttons are held by handle, so one destroyed before the popup is skipped.
void ElevatorLiftPopup::StopListening() {
    for (Listened& listened : _listened)
        if (listened.button) listened.button->OnClick.Remove(listened.token);
    _listened.clear();
}

}  // namespace hotel
