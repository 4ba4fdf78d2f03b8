#pragma once

namespace hotel {

class InteractableCharacter;

// Something a character uses through a zone: a supply, the reception, a request, the elevator, a hire point.
class Interactable {
public:
    virtual ~Interactable() = default;
    virtual void Interact(InteractableCharacter& character) = 0;
    virtual bool CanInteract(InteractableCharacter& player) = 0;
};

}  // namespace hotel
