/*
 * Holds the tutorial until the chosen zone reports an interaction. TutorialStep::Enter calls
 * MissingTarget first, so OnEnter can use the zone and the player without null checks. OnEnter
 * activates the zone and subscribes to it; OnInteracted drops the subscription and moves on.
 */
#include "game/ui/ZoneInteractStep.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Player.h"
#include "game/places/InteractableCharacterZone.h"
#include "game/places/InteractablePlayerZone.h"

namespace hotel {

void ZoneInteractStep::Inject(engine::Injector& injector) {
    TutorialStep::Inject(injector);
    injector.Get(_player);
}

std::string ZoneInteractStep::MissingTarget() const {
    // Just the zone picked by _isPlayerZone has to be set; the other may stay null.
    if (_isPlayerZone ? !_interactablePlayerZone : !_interactableCharacterZone)
        return "zone to interact with";
    if (!_player) return "worker";
    return TutorialStep::MissingTarget();
}

void ZoneInteractStep::OnEnter() {
    _player->EnableInteract();
    if (_isPlayerZone) {
        _interactablePlayerZone->gameObject().SetActive(true);
        _listenedZone = _interactablePlayerZone;
        // The handle turns the callback into a no-op once the step is destroyed.
        _interactedToken =
            _interactablePlayerZone->Interacted.Add([self = engine::Handle<ZoneInteractStep>(this)] {
                if (self) self->OnInteracted();
            });
    } else {
        _player->SetZoneDestination(_interactableCharacterZone);
        _interactableCharacterZone->gameObject().SetActive(true);
        _listenedZone = _interactableCharacterZone;
        _interactedToken =
            _interactableCharacterZone->Interacted.Add([self = engine::Handle<ZoneInteractStep>(this)] {
                if (self) self->OnInteracted();
            });
    }
}

void ZoneInteractStep::OnInteracted() {
    // Unsubscribed at the first interaction, so that further use of the zone does not complete the
    // step again.
    if (_listenedZone) {
        if (_isPlayerZone)
            _interactablePlayerZone->Interacted.Remove(_interactedToken);
        else
            _interactableCharacterZone->Interacted.Remove(_interactedToken);
    }
    _listenedZone.Reset();
    // Cleared before NextStep, because the next step may set a destination of its own on entry.
    _player->SetZoneDestination(nullptr);
    NextStep();
}

}  // namespace hotel
