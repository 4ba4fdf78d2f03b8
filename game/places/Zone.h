#pragma once

#include "engine/scene/Handle.h"
#include "game/core/IProgressible.h"
#include "game/places/ZoneBase.h"

namespace hotel {

class InteractableCharacter;
class Player;

// A trigger volume on the floor that reacts to a character of type TCharacter standing in it: an
// interaction timer fills while the character may interact and fires every InteractTime seconds (or once
// per visit), and drains at one second per second once the character has left.
template <class TCharacter>
class Zone : public ZoneBase, public IProgressible {
public:
    // Set in the scene.
    bool _multipleInteract = true;

    // Seconds the character must stay before an interaction fires.
    virtual float InteractTime() const = 0;
    virtual bool CanInteract(TCharacter& character) = 0;

    float Progress() const;
    float TimeInZone() const { return _timeInZone; }
    // Raises ProgressChanged with the new progress.
    void SetTimeInZone(float value);
    // The character that entered last, while the zone counts as occupied.
    TCharacter* InteractableCharacter() const { return _interactableCharacter.get(); }
    bool IsCharacterInside() const { return _isCharacterInside; }
    bool IsActivated() const { return _activated; }
    int CurrentInteractCount() const { return _currentInteractCount; }

    void Enable();
    // Forgets the character, drops the progress to 0 and deactivates the zone's object.
    void Disable();
    // No further interaction until the character has left.
    void WaitNextInteract() { _waitNextInteract = true; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    virtual void OnInteract(TCharacter& character) = 0;
    virtual void OnPlayerExit(TCharacter&) {}
    virtual void OnPlayerEnter(TCharacter&) {}

    void Update() override;
    void OnDisable() override;
    void TryInteract();

private:
    void Enter(TCharacter& character);
    // `character` is null when it was destroyed inside the zone.
    void Leave(TCharacter* character);
    void LeaveVanished();
    void ForgetCharacter();

    int _currentInteractCount = 0;
    bool _activated = true;
    engine::Handle<TCharacter> _interactableCharacter;
    float _timeInZone = 0.0f;
    bool _isCharacterInside = false;
    bool _waitNextInteract = false;
};

extern template class Zone<InteractableCharacter>;
extern template class Zone<Player>;

}  // namespace hotel
