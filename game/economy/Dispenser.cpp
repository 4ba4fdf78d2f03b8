/*
 * Moves an item from a dispenser into a character's hands. `Interact` goes through `TryTake`,
 * which asks the derived class whether an item is ready and then lets it give one up. `MakeItem`
 * is the shared way for derived classes to create that item.
 */
#include "game/economy/Dispenser.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/characters/InteractableCharacter.h"
#include "game/characters/Item.h"
#include "game/places/Shaker.h"

namespace hotel {

const hotel::Item* Dispenser::Item() const {
    return _item ? _item->GetComponent<hotel::Item>() : nullptr;
}

void Dispenser::Start() {
    if (!Item()) {
        _reportedMissingItem = true;
        engine::Log::Error("Dispenser '" + Id() + "' has no item to hand out");
    }
}

hotel::Item* Dispenser::TryTake() {
    if (!Takeable()) return nullptr;
    hotel::Item* item = Take();
    // Raised only for an item really handed over, as `Take` may still return null.
    if (item) TookItem.Invoke();
    return item;
}

bool Dispenser::CanInteract(InteractableCharacter& character) {
    return character.CanTakeItem() && Takeable();
}

void Dispenser::Interact(InteractableCharacter& character) {
    hotel::Item* item = TryTake();
    if (!item) return;
    if (_shaker) _shaker->Shake();
    // The item has already left the dispenser, so one the character refuses would belong to
    // nobody.
    if (!character.TryToGiveItem(item)) engine().Destroy(&item->gameObject());
}

hotel::Item* Dispenser::MakeItem(engine::Vector3 position) {
    if (!_item) {
        if (!_reportedMissingItem) {
            _reportedMissingItem = true;
            engine::Log::Error("Dispenser '" + Id() + "' has no item to hand out");
        }
        return nullptr;
    }
    engine::GameObject* created = engine().Instantiate(*_item, position, engine::Quaternion::identity());
    hotel::Item* item = created ? created->GetComponent<hotel::Item>() : nullptr;
    // A template without an item component would otherwise leave its copy standing in the scene.
    if (!item && created) engine().Destroy(created);
    return item;
}

}  // namespace hotel
