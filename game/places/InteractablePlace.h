#pragma once

#include "engine/scene/Handle.h"
#include "game/places/Place.h"
#include "game/places/PlaceType.h"

namespace hotel {

class Guest;
class InteractableState;

// A place that guests use (a room, a sun bed, a gym station): once owned, its free state becomes current
// and the reception may check guests in to it.
class InteractablePlace : public Place {
public:
    // Set in the scene.
    InteractableState* _interactableState = nullptr;
    PlaceType _placeType = PlaceType::Room;

    PlaceType Type() const { return _placeType; }
    InteractableState* State() const { return _interactableState; }

    void Reserve(engine::Handle<Guest> guest);
    bool CanCheckIn() const;

protected:
    void Start() override;
    void OnBuy() override;

private:
    void EnterFreeState();

    bool _freeStateEntered = false;
};

}  // namespace hotel
