#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/economy/UpgradeSelect.h"

namespace engine {
class Transform;
}

namespace hotel {

class InteractableCharacterZone;
class Item;
class Stack;
class UpgradesController;

// A character that uses zones: the worker and the hired helpers. It owns the carry stack, checks the hand
// capacity before it accepts an item, and holds the switch that zones consult before they interact.
class InteractableCharacter : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    hotel::Stack* _stack = nullptr;
    UpgradeSelect _handCapacity;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    hotel::Stack* Stack() const { return _stack; }
    // Always the items on the stack, bottom first.
    const std::vector<engine::Handle<Item>>& ItemsInHands() const { return _itemsInHands; }

    // When set, zones other than this one refuse to interact with the character.
    InteractableCharacterZone* ZoneDestination() const { return _zoneDestination; }
    void SetZoneDestination(InteractableCharacterZone* zone) { _zoneDestination = zone; }

    bool CanInteract() const { return _canInteract; }
    int Capacity() const;
    bool CanTakeItem() const;

    bool TryToGiveItem(Item* item);
    bool CanUseItem(const Item* item) const;
    bool TryUseItem(const Item* item, engine::Transform& itemDestination);
    void DropItems();

    // Blocks interaction for `duration` seconds of game time; overlapping blocks end with the last one.
    void DisableInteractForSeconds(const void* sender, float duration);
    void DisableInteract() { _canInteract = false; }
    void EnableInteract() { _canInteract = true; }
    // How many timed blocks are running.
    int InteractDisablersCount() const { return static_cast<int>(_interactDisablers.size()); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called after the character handed an item over.
    virtual void OnUseItem() {}

    UpgradesController* _upgradesController = nullptr;

private:
    engine::Routine InteractBlock(const void* sender, float duration);
    void FollowStack();
    void WatchStack();

    std::vector<engine::Handle<Item>> _itemsInHands;
    std::vector<const void*> _interactDisablers;
    InteractableCharacterZone* _zoneDestination = nullptr;
    bool _canInteract = false;
    engine::Handle<hotel::Stack> _watchedStack;
    engine::EventToken _stackChangedToken;
    mutable bool _reportedMissingController = false;
};

}  // namespace hotel
