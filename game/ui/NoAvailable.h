#pragma once

#include "engine/scene/Behaviour.h"
#include "game/places/Interactable.h"

namespace hotel {

class View;

// Turns an interaction zone into one that only shows a notice when the worker uses it.
class NoAvailable : public engine::Behaviour, public Interactable {
public:
    // Set in the scene.
    View* _noAvailablePopup = nullptr;

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter& player) override;
};

}  // namespace hotel
