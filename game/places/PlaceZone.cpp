#include "game/places/PlaceZone.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "game/characters/Player.h"

namespace hotel {

void PlaceZone::Inject(engine::Injector& injector) {
    injector.Get(_player);
}

// A purchase cut short by quitting while the cameras slide has the zone saved as bought but not all of its
// places; they are bought now rather than never.
void PlaceZone::Start() {
    if (IsBought()) BuyAllNow();
}

// Routines need an active object; a zone bought while hidden buys its places without the camera tour.
void PlaceZone::OnBuy() {
    if (gameObject().activeInHierarchy())
        StartRoutine(Buying());
    else
        BuyAllNow();
}

engine::Routine PlaceZone::Buying() {
    std::vector<Place*> shown;
    for (Place* place : _placesBuyWith) {
        if (!place) continue;
        if (place->NeedToChangeCameraAtBuy())
            shown.push_back(place);
        else
            place->Buy();
    }
    if (_player) {
        const engine::Vector3 from = _player->transform().position();
        std::stable_sort(shown.begin(), shown.end(), [from](const Place* a, const Place* b) {
            return engine::Vector3::Distance(from, a->transform().position()) <
                   engine::Vector3::Distance(from, b->transform().position());
        });
    }
    for (Place* place : shown) {
        place->ShowCamera();
        co_await engine::WaitForSeconds{_cameraSlideDuration};
        place->Buy();
        co_await engine::WaitForSeconds{_buyDelay};
        place->HideCamera();
    }
}

void PlaceZone::BuyAllNow() {
    for (Place* place : _placesBuyWith)
        if (place) place->Buy();
}

}  // namespace hotel
