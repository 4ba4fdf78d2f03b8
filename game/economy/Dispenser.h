#pragma once

#include "engine/events/Event.h"
#include "game/places/Interactable.h"
#include "game/places/Place.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class InteractableCharacterZone;
class Item;
class Shaker;

// A place that hands out one item per interaction of its zone to a character with room in its hands.
class Dispenser : public Place, public Interactable {
public:
    // Set in the scene.
    const engine::Template* _item = nullptr;
    engine::Transform* _givePoint = nullptr;
    hotel::InteractableCharacterZone* _interactableCharacterZone = nullptr;
    Shaker* _shaker = nullptr;

    engine::Event<> TookItem;

    // The item kind handed out, read from its template; null when unset.
    const hotel::Item* Item() const;
    engine::Transform* GivePoint() const { return _givePoint; }
    hotel::InteractableCharacterZone* InteractableCharacterZone() const { return _interactableCharacterZone; }

    // Null when nothing can be taken now.
    hotel::Item* TryTake();

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter& character) override;
    virtual bool Takeable() = 0;

protected:
    void Start() override;
    virtual hotel::Item* Take() = 0;
    // A new item of the dispenser's kind at `position`; null (logged once) when the kind is unset.
    hotel::Item* MakeItem(engine::Vector3 position);

private:
    bool _reportedMissingItem = false;
};

}  // namespace hotel
