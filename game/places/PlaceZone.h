#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "game/places/Place.h"

namespace hotel {

class Player;

// A place whose purchase buys a group of places: the plain ones at once, then those that want to be
// shown one after another under their own cameras, nearest to the worker first.
class PlaceZone : public Place, public engine::IInjectable {
public:
    // Set in the scene.
    std::vector<Place*> _placesBuyWith;
    float _cameraSlideDuration = 0.0f;
    float _buyDelay = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

protected:
    void Start() override;
    void OnBuy() override;

private:
    engine::Routine Buying();
    void BuyAllNow();

    Player* _player = nullptr;
};

}  // namespace hotel
