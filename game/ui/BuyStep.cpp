/*
 * Activates the place and its buy view, then moves on at once if the place is already bought, or
 * else on its Bought event.
 */
#include "game/ui/BuyStep.h"

#include "engine/scene/GameObject.h"
#include "game/places/Place.h"

namespace hotel {

// OnEnter uses the place without a check, so a missing one has to be named here.
std::string BuyStep::MissingTarget() const {
    return _placeToBuy ? TutorialStep::MissingTarget() : "place to buy";
}

void BuyStep::OnEnter() {
    _placeToBuy->gameObject().SetActive(true);
    if (_buyView) _buyView->SetActive(true);
    if (_placeToBuy->IsBought()) {
        NextStep();
        return;
    }
    _listened = _placeToBuy;
    _boughtToken = _placeToBuy->Bought.Add([self = engine::Handle<BuyStep>(this)] {
        if (self) self->OnBought();
    });
}

void BuyStep::OnBought() {
    if (_listened) _listened->Bought.Remove(_boughtToken);
    _listened.Reset();
    NextStep();
}

}  // namespace hotel
