/*
 * Connects a zone's timer to an Interactable that lives on another scene object. The base zone's
 * per-frame update asks CanInteract whether the timer may fill and InteractTime how long that
 * takes, then calls OnInteract once it is full. CanInteract and OnInteract reach the receiver
 * through Target, which keeps the component after the first successful lookup. A missing target or
 * upgrades controller is logged once per zone instead of every frame.
 */
#include "game/places/InteractableZone.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Player.h"
#include "game/economy/UpgradesController.h"
#include "game/places/Interactable.h"
#include "game/places/InteractableCharacterZone.h"

namespace hotel {

template <class TCharacter>
void InteractableZone<TCharacter>::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
}

template <class TCharacter>
Interactable* InteractableZone<TCharacter>::Target() const {
    // Only a successful lookup is kept. After a failure the next call searches again, while the
    // flag holds back just the repeated error.
    if (_interactable) return _interactable;
    if (_interactableObject) _interactable = _interactableObject->GetComponent<Interactable>();
    if (!_interactable && !_reportedMissingTarget) {
        _reportedMissingTarget = true;
        engine::Log::Error("Zone '" + this->name() + "' has " +
                           (_interactableObject ? "no Interactable on '" + _interactableObject->name() + "'"
                                                : std::string("no interactable object")) +
                           "; it never interacts");
    }
    return _interactable;
}

template <class TCharacter>
float InteractableZone<TCharacter>::InteractTime() const {
    if (!_valueFromUpgrade) return _interactTime;
    if (_upgradesController) return _upgradesController->GetValue(_upgradeSelect);
    if (!_reportedMissingController) {
        _reportedMissingController = true;
        engine::Log::Error("Zone '" + this->name() + "' has no upgrades controller to read '" +
                           _upgradeSelect.Text + "' from; it waits its fixed interaction time");
    }
    return _interactTime;
}

template <class TCharacter>
bool InteractableZone<TCharacter>::CanInteract(TCharacter& character) {
    // A character with a destination may use only that zone, so crossing another on the way
    // triggers nothing; without a destination this check passes. Both pointers go to ZoneBase
    // because the two zone types need a common base to be compared.
    const InteractableCharacterZone* destination = character.ZoneDestination();
    if (destination && static_cast<const ZoneBase*>(destination) != static_cast<const ZoneBase*>(this))
        return false;
    Interactable* target = Target();
    return target && target->CanInteract(character) && character.CanInteract();
}

template <class TCharacter>
void InteractableZone<TCharacter>::Start() {
    Target();
}

template <class TCharacter>
void InteractableZone<TCharacter>::OnInteract(TCharacter& character) {
    if (Interactable* target = Target()) target->Interact(character);
    Interacted.Invoke();
}

template class InteractableZone<InteractableCharacter>;
template class InteractableZone<Player>;

}  // namespace hotel
