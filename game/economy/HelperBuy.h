#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/places/Interactable.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Helper;
class HelperBuyPopup;
class InteractablePlayerZone;

// The hire point of a helper: standing in its zone opens the hire popup; while the helper works the
// zones and the hire sign are gone, and they come back when it is dismissed.
class HelperBuy : public engine::Behaviour, public Interactable {
public:
    // Set in the scene.
    Helper* _helper = nullptr;
    HelperBuyPopup* _employPopup = nullptr;
    std::vector<InteractablePlayerZone*> _interactablePlayerZone;
    std::vector<engine::GameObject*> _hideOnEmploy;

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter& character) override;

protected:
    void Start() override;

private:
    void OnHired();
    void OnDismissed();

    engine::EventToken _hiredToken;
    engine::EventToken _dismissedToken;
};

}  // namespace hotel
