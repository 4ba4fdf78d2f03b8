#pragma once

#include "engine/di/IInjectable.h"
#include "game/economy/UpgradeSelect.h"
#include "game/places/Zone.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Interactable;
class UpgradesController;

// A zone that hands its interaction to the Interactable component of another scene object, for a fixed
// interaction time or one read from an upgrade every frame.
template <class TCharacter>
class InteractableZone : public Zone<TCharacter>, public engine::IInjectable {
public:
    // Set in the scene.
    bool _valueFromUpgrade = false;
    UpgradeSelect _upgradeSelect;
    float _interactTime = 0.5f;
    engine::GameObject* _interactableObject = nullptr;

    // Raised after each interaction.
    engine::Event<> Interacted;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    // The Interactable of `_interactableObject`, or null when it has none.
    Interactable* Target() const;

    float InteractTime() const override;
    // Refused while the character is sent to another zone or is busy, and whenever the target refuses.
    bool CanInteract(TCharacter& character) override;

protected:
    void Start() override;
    void OnInteract(TCharacter& character) override;

private:
    UpgradesController* _upgradesController = nullptr;
    mutable Interactable* _interactable = nullptr;
    mutable bool _reportedMissingTarget = false;
    mutable bool _reportedMissingController = false;
};

extern template class InteractableZone<InteractableCharacter>;
extern template class InteractableZone<Player>;

}  // namespace hotel
