/*
 * Shows the rental's duration and, after a successful purchase, swaps itself for the lift popup.
 */
#include "game/places/ElevatorBuyPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/places/Elevator.h"
#include "game/places/ElevatorLiftPopup.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

// Without an object set in the scene, the base popup's choice applies.
engine::GameObject& ElevatorBuyPopup::ObjectToShow() {
    return _objectToShow ? *_objectToShow : Popup::ObjectToShow();
}

void ElevatorBuyPopup::Start() {
    if (_durationText && _elevator) _durationText->SetText(NumberFormat::General(_elevator->BoughtTime()));
}

void ElevatorBuyPopup::OnSuccessfulBuy() {
    Hide();
    if (_liftPopup) _liftPopup->Show();
}

}  // namespace hotel
