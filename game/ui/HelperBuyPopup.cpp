/*
 * Adds the length of employment to the buy popup and reports a completed purchase through Hired.
 */
#include "game/ui/HelperBuyPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/Helper.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

engine::GameObject& HelperBuyPopup::ObjectToShow() {
    return _model ? *_model : Popup::ObjectToShow();
}

void HelperBuyPopup::Show() {
    BuyPopup::Show();
    const Helper* helper = _objectToBuy ? _objectToBuy->GetComponent<Helper>() : nullptr;
    // Without a helper the label keeps its old text; a duration of 2.5 reads "2.5s".
    if (_durationText && helper) _durationText->SetText(NumberFormat::General(helper->_duration) + "s");
}

void HelperBuyPopup::Hide() {
    Popup::Hide();
    if (_playerZone) _playerZone->WaitNextInteract();
}

void HelperBuyPopup::OnSuccessfulBuy() {
    // Listeners run before the popup closes and releases its pause.
    Hired.Invoke();
    Hide();
}

}  // namespace hotel
