#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/places/IBuyable.h"
#include "game/places/Interactable.h"

namespace hotel {

class Floor;
class InteractableCharacter;
class PlayerMovement;
class Popup;

// The elevator between storeys. It is rented, not owned: a rental bought in its popup runs for a fixed
// time of unpaused play, and while it runs the lift popup takes the worker to any bought storey with at
// most a few of the carried items.
class Elevator : public engine::Behaviour, public Interactable, public IBuyable {
public:
    // Set in the scene.
    PlayerMovement* _playerMovement = nullptr;
    float _price = 0.0f;
    float _boughtTime = 0.0f;
    Popup* _buyPopup = nullptr;
    Popup* _liftPopup = nullptr;
    int _maxHaveInStackItems = 0;

    float Price() const override { return _price; }
    float BoughtTime() const { return _boughtTime; }
    bool IsAvailable() const { return _isAvailable; }

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter&) override { return true; }
    void Buy() override;
    void Elevate(Floor& floor);

private:
    engine::Routine Rental();

    bool _isAvailable = false;
    engine::Handle<InteractableCharacter> _currentInteractableCharacter;
    engine::RoutineHandle _rental;
};

}  // namespace hotel
