#pragma once

#include "engine/scene/Handle.h"
#include "game/places/PlaceState.h"

namespace engine {
class Transform;
}

namespace hotel {

class Guest;

// The free state of a place: it takes one reserved guest and moves on when that guest walks into it.
// Its object carries the box collider guests walk into.
class InteractableState : public PlaceState {
public:
    // Set in the scene.
    engine::Transform* _interactPoint = nullptr;

    engine::Transform* InteractPoint() const { return _interactPoint; }
    // The guest the place was reserved for; null once that guest is gone.
    Guest* CurrentGuest() const { return _guest.get(); }
    // The place can take a new guest.
    bool IsInteractable() const { return _isInteractable; }

    void Reserve(engine::Handle<Guest> guest);
    // Moves the place on if `guest` is the reserved guest and this state is current.
    bool TryEnter(Guest* guest);

protected:
    void OnEnterPhase() override { _isInteractable = true; }
    void OnExitPhase() override { _isInteractable = false; }

private:
    engine::Handle<Guest> _guest;
    bool _isInteractable = false;
};

}  // namespace hotel
