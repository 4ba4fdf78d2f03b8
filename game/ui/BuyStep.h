#pragma once

#include "engine/scene/Handle.h"
#include "game/ui/TutorialStep.h"

namespace hotel {

class Place;

// Shows a place and its buy zone and waits until the place is bought.
class BuyStep : public TutorialStep {
public:
    // Set in the scene.
    engine::GameObject* _buyView = nullptr;
    Place* _placeToBuy = nullptr;

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

private:
    void OnBought();

    engine::Handle<Place> _listened;
    engine::EventToken _boughtToken;
};

}  // namespace hotel
