#pragma once

#include "engine/scene/Handle.h"
#include "game/ui/TutorialStep.h"

namespace hotel {

class InteractableCharacterZone;
class InteractablePlayerZone;
class Player;
class ZoneBase;

// Lets the worker use zones from here on and waits for one interaction in the chosen zone; a character
// zone is the only one the worker may use meanwhile.
class ZoneInteractStep : public TutorialStep {
public:
    // Set in the scene.
    bool _isPlayerZone = false;
    InteractableCharacterZone* _interactableCharacterZone = nullptr;
    InteractablePlayerZone* _interactablePlayerZone = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

    Player* _player = nullptr;

private:
    void OnInteracted();

    engine::EventToken _interactedToken;
    engine::Handle<engine::Behaviour> _listenedZone;
};

}  // namespace hotel
