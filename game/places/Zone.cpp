/*
 * Turns trigger contacts and frame time into timed interactions. Trigger callbacks go through the
 * occupancy record, which decides when a contact change counts as a character entering or leaving;
 * Enter and Leave then set the state that TryInteract reads each frame. Characters that
 * disappeared are removed before the timer runs, so it does not fill for someone already gone.
 * Subclasses supply the duration, the permission check and the effect.
 */
#include "game/places/Zone.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "game/characters/Player.h"

namespace hotel {

template <class TCharacter>
float Zone<TCharacter>::Progress() const {
    const float interactTime = InteractTime();
    if (interactTime > 0.0f) return _timeInZone / interactTime;
    // Without a positive interaction time there is nothing to divide by, so the progress is either
    // empty or full.
    return _timeInZone > 0.0f ? 1.0f : 0.0f;
}

template <class TCharacter>
void Zone<TCharacter>::SetTimeInZone(float value) {
    _timeInZone = value;
    ProgressChanged.Invoke(Progress());
}

template <class TCharacter>
void Zone<TCharacter>::Enable() {
    _activated = true;
    gameObject().SetActive(true);
}

template <class TCharacter>
void Zone<TCharacter>::Disable() {
    _activated = false;
    ForgetCharacter();
    SetTimeInZone(0.0f);
    gameObject().SetActive(false);
}

template <class TCharacter>
void Zone<TCharacter>::OnTriggerEnter(engine::Collider& other) {
    TCharacter* character = other.gameObject().template GetComponent<TCharacter>();
    if (!character) return;
    // Leave clears the current character whoever it was called for, so departures still pending
    // must be handled before the new character is stored.
    LeaveVanished();
    if (_occupancy.Enter(other, *character)) Enter(*character);
}

// A pair that the engine kept while the zone was not listening reports itself here.
template <class TCharacter>
void Zone<TCharacter>::OnTriggerStay(engine::Collider& other) {
    if (!_occupancy.Contains(other)) OnTriggerEnter(other);
}

template <class TCharacter>
void Zone<TCharacter>::OnTriggerExit(engine::Collider& other) {
    TCharacter* character = other.gameObject().template GetComponent<TCharacter>();
    if (!character) return;
    if (_occupancy.Exit(other)) Leave(character);
}

template <class TCharacter>
void Zone<TCharacter>::Update() {
    LeaveVanished();
    TryInteract();
}

template <class TCharacter>
void Zone<TCharacter>::OnDisable() {
    // The engine drops the trigger pairs of an inactive zone without exits, and enters afresh later.
    ForgetCharacter();
}

template <class TCharacter>
void Zone<TCharacter>::TryInteract() {
    if (_waitNextInteract) return;
    if (!_multipleInteract && _currentInteractCount > 0) return;
    const float frameTime = engine().time().deltaTime();
    if (!_isCharacterInside && _timeInZone > 0.0f) {
        // Draining also caps the stored time at the current InteractTime, which may have shrunk:
        // with 1.0 s stored, a limit of 0.5 and a frame of 0.1, the result is 0.5, not 0.9. The
        // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
        SetTimeInZone(std::clamp(_timeInZone - frameTime, 0.0f, std::max(0.0f, InteractTime())));
        return;
    }
    TCharacter* character = _interactableCharacter.get();
    if (!_activated || !character || !CanInteract(*character)) return;
    // With an InteractTime of 0.5 and frames of 0.2 s, the timer reads 0.2, 0.4, 0.6 and fires on
    // the third frame; the surplus 0.1 is dropped.
    SetTimeInZone(_timeInZone + frameTime);
    if (_timeInZone < InteractTime()) return;
    // Count and timer are updated before OnInteract, so a handler that disables the zone has its
    // reset stand.
    ++_currentInteractCount;
    SetTimeInZone(0.0f);
    OnInteract(*character);
}

template <class TCharacter>
void Zone<TCharacter>::Enter(TCharacter& character) {
    _interactableCharacter = &character;
    _isCharacterInside = true;
    OnPlayerEnter(character);
    CharacterEnter.Invoke();
}

template <class TCharacter>
void Zone<TCharacter>::Leave(TCharacter* character) {
    // Resetting the count lets a once-per-visit zone fire again on the next visit. The time in the
    // zone is left alone so that TryInteract can drain it.
    _currentInteractCount = 0;
    _interactableCharacter.Reset();
    _isCharacterInside = false;
    _waitNextInteract = false;
    if (character) OnPlayerExit(*character);
    CharacterExit.Invoke();
}

// A character deactivated, destroyed or teleported away gets no exit from the engine; it has left all the
// same.
template <class TCharacter>
void Zone<TCharacter>::LeaveVanished() {
    // A destroyed character yields null here, so Leave skips OnPlayerExit but still raises
    // CharacterExit.
    for (const engine::Handle<engine::Component>& gone : _occupancy.DropVanished())
        Leave(dynamic_cast<TCharacter*>(gone.get()));
}

template <class TCharacter>
void Zone<TCharacter>::ForgetCharacter() {
    // Unlike Leave, this raises no exit event and calls no exit hook.
    _occupancy.Clear();
    _interactableCharacter.Reset();
    _isCharacterInside = false;
    _currentInteractCount = 0;
    _waitNextInteract = false;
}

template class Zone<InteractableCharacter>;
template class Zone<Player>;

}  // namespace hotel
