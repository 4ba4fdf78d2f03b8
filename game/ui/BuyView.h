#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/BuyViewAction.h"
#include "game/ui/View.h"

namespace hotel {

class Place;

// A view tied to a place's purchase: its action says whether it shows before the place is available,
// while it can be bought, or once it is bought. Every show and hide fires the matching scene events.
class BuyView : public View {
public:
    // Set in the scene.
    Place* _place = nullptr;
    BuyViewAction _buyViewAction = BuyViewAction::HideOnBuy;
    engine::Event<> _showEvents;
    engine::Event<> _hideEvents;

    void Show() override;
    void Hide() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAvailableToBuy();
    void OnBought();
    void Unsubscribe();
    void ShowWhen(bool shown);

    engine::Handle<Place> _subscribed;
    engine::EventToken _boughtToken;
    engine::EventToken _availableToken;
};

}  // namespace hotel
