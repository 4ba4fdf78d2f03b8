/*
 * Keeps a character's hand list in step with its carry stack and runs the timed blocks that stop
 * it from interacting. Items are given and used through the stack, whose change event makes the
 * list copy the stack's contents again. Calls that change the stack first make sure that the
 * current one is being watched. Timed blocks are coroutines that share one list of senders, and
 * interaction returns when the last of them takes its entry out.
 */
#include "game/characters/InteractableCharacter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "game/characters/Item.h"
#include "game/characters/Stack.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void InteractableCharacter::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
}

int InteractableCharacter::Capacity() const {
    if (!_upgradesController) {
        if (!_reportedMissingController) {
            _reportedMissingController = true;
            engine::Log::Error("InteractableCharacter on '" + name() +
                               "' has no upgrades controller to read its hand capacity '" +
                               _handCapacity.Text + "' from; it can carry nothing");
        }
        return 0;
    }
    const float value = _upgradesController->GetValue(_handCapacity);
    // Converting a float that does not fit an int is undefined, so NaN, infinite and negative
    // values become 0 and huge ones INT_MAX. A fraction is cut off: 2.9 allows 2 items.
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

bool InteractableCharacter::CanTakeItem() const {
    return static_cast<int>(_itemsInHands.size()) < Capacity();
}

bool InteractableCharacter::TryToGiveItem(Item* item) {
    if (!item || !_stack) return false;
    // Has to come before the capacity check, which counts the hand list: after a change of stack
    // that list still describes the old one.
    WatchStack();
    if (!CanTakeItem()) return false;
    _itemsInHands.emplace_back(item);
    _stack->Put(item);
    FollowStack();
    return true;
}

bool InteractableCharacter::CanUseItem(const Item* item) const {
    return _stack && _stack->CanUseItem(item);
}

bool InteractableCharacter::TryUseItem(const Item* item, engine::Transform& itemDestination) {
    if (!_stack) return false;
    WatchStack();
    Item* taken = _stack->TryTake(item, itemDestination);
    if (!taken) return false;
    // The stack chooses what it hands out, so the item it returned leaves the list, not the one
    // asked for.
    std::erase(_itemsInHands, engine::Handle<Item>(taken));
    OnUseItem();
    return true;
}

void InteractableCharacter::DropItems() {
    if (_stack) {
        WatchStack();
        _stack->DropAll();
    }
    _itemsInHands.clear();
}

void InteractableCharacter::DisableInteractForSeconds(const void* sender, float duration) {
    StartRoutine(InteractBlock(sender, duration));
}

void InteractableCharacter::Awake() {
    _canInteract = true;
    WatchStack();
}

void InteractableCharacter::OnDisable() {
    // The block routines die with the object and would leave the character blocked for good; their
    // blocks end here instead.
    // Only the object going inactive stops them; a merely disabled component keeps its blocks running.
    if (!_interactDisablers.empty() && !gameObject().activeInHierarchy()) {
        _interactDisablers.clear();
        _canInteract = true;
    }
}

void InteractableCharacter::OnDestroy() {
    // The handler captures this character, so it must be off the stack before the character is
    // gone.
    if (_watchedStack) _watchedStack->StackChanged.Remove(_stackChangedToken);
    _watchedStack = nullptr;
}

engine::Routine InteractableCharacter::InteractBlock(const void* sender, float duration) {
    _interactDisablers.push_back(sender);
    _canInteract = false;
    co_await engine::WaitForSeconds{duration};
    // Removes one entry only, since a sender may have several blocks running. Blocks of 1 and 3
    // seconds begun together leave one entry after the first second, and interaction returns at 3.
    auto it = std::find(_interactDisablers.begin(), _interactDisablers.end(), sender);
    if (it == _interactDisablers.end()) co_return;
    _interactDisablers.erase(it);
    if (_interactDisablers.empty()) _canInteract = true;
}

void InteractableCharacter::FollowStack() {
    if (_stack) _itemsInHands = _stack->Items();
}

void InteractableCharacter::WatchStack() {
    // The hand list follows every change of the stack, including a trim that bypasses the character.
    if (_watchedStack == _stack) return;
    // The token belongs to the old stack, so it is used up here before the new subscription
    // overwrites it.
    if (_watchedStack) _watchedStack->StackChanged.Remove(_stackChangedToken);
    _watchedStack = _stack;
    _stackChangedToken = _stack ? _stack->StackChanged.Add([this] { FollowStack(); }) : engine::EventToken{};
    FollowStack();
}

}  // namespace hotel
