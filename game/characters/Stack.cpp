/*
 * Keeps a vertical pile of carried items and animates what enters and leaves it. Put appends an
 * item to _items and starts a Fly routine towards its slot; TryTake moves an item from _items to
 * _leaving and flies it out to be destroyed; drops destroy items on the spot. Slots are not stored
 * but summed from the heights of the items below, so removals are followed by a new layout.
 * Handles can go empty when an item is destroyed elsewhere, which is why the mutating methods
 * prune _items first. The owner's slowdown is applied with the first item and released with the
 * last.
 */
#include "game/characters/Stack.h"

#include <algorithm>
#include <limits>

#include "engine/di/Injector.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "framework/haptics/IHapticService.h"
#include "game/characters/Item.h"
#include "game/characters/Movement.h"
#include "game/core/Timer.h"

namespace hotel {

void Stack::Inject(engine::Injector& injector) {
    injector.Get(_hapticService);
    injector.Get(_timer);
}

// Null and items already in the pile are ignored, so an item never occupies two slots.
void Stack::Put(Item* item) {
    if (!item) return;
    ForgetDestroyedItems();
    if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
    // Must be tested before the item is appended, since only the first item triggers the slowdown.
    if (_items.empty()) Slow();
    PulseLater();
    // In the pile before its flight starts: a flight into the pile follows the item's slot there.
    _items.emplace_back(item);
    engine::Transform* pile = _startStackPoint ? _startStackPoint : &transform();
    StartRoutine(Fly(item, _itemLocalPosition, true, pile, false));
    StackChanged.Invoke();
    item->transform().SetLocalRotation(engine::Quaternion::identity());
    _itemLocalPosition += engine::Vector3::up() * item->StackHeight();
}

// Being const, this cannot prune, so it has to skip empty handles itself.
bool Stack::CanUseItem(const Item* item) const {
    if (!item) return false;
    return std::any_of(_items.begin(), _items.end(), [item](const engine::Handle<Item>& carried) {
        return carried && carried->IsSameKind(*item);
    });
}

Item* Stack::TryTake(const Item* item, engine::Transform& destination) {
    ForgetDestroyedItems();
    if (!CanUseItem(item)) return nullptr;
    auto topmost = std::find_if(_items.rbegin(), _items.rend(), [item](const engine::Handle<Item>& carried) {
        return carried->IsSameKind(*item);
    });
    Item* taken = topmost->get();
    // A reverse iterator's base() points one element further on, so it is advanced first. With
    // items [A, B, C] and B found, topmost.base() is C and std::next(topmost).base() is B.
    _items.erase(std::next(topmost).base());
    if (_items.empty()) ReleaseSlowdown();
    // Registered so that OnDisable can destroy the item if its flight is cut short. The returned
    // pointer stays usable only until the flight ends.
    _leaving.emplace_back(taken);
    StartRoutine(Fly(taken, destination.position(), false, &destination, true));
    PulseLater();
    StackChanged.Invoke();
    Rebuild();
    return taken;
}

void Stack::DropItems(int count) {
    if (count <= 0) return;
    ForgetDestroyedItems();
    // DropOne needs a non-empty pile, so asking for 5 items out of 3 drops 3.
    count = std::min(count, ItemsCount());
    for (int i = 0; i < count; ++i) DropOne();
    Rebuild();
}

void Stack::DropAll() {
    ForgetDestroyedItems();
    while (!_items.empty()) DropOne();
    Rebuild();
}

void Stack::OnDisable() {
    // Flights are routines and die with the object: finish them at once rather than leave items in mid-air.
    for (const engine::Handle<Item>& item : _leaving)
        if (item) engine().Destroy(&item->gameObject());
    _leaving.clear();
    // Items whose flight in was interrupted are put straight on their slots.
    Layout();
}

void Stack::Rebuild() {
    ForgetDestroyedItems();
    Layout();
}

// Heights of 0.2, 0.3 and 0.1 place the items at y 0, 0.2 and 0.5 and leave 0.6 for the next one.
// SlotOf must add up heights the same way, or landing items would jump at the next layout.
void Stack::Layout() {
    _itemLocalPosition = engine::Vector3::zero();
    engine::Transform* pile = _startStackPoint ? _startStackPoint : &transform();
    for (const engine::Handle<Item>& item : _items) {
        if (!item) continue;
        item->transform().SetParent(pile);
        item->transform().SetLocalPosition(_itemLocalPosition);
        _itemLocalPosition += engine::Vector3::up() * item->StackHeight();
    }
}

engine::Routine Stack::Fly(engine::Handle<Item> item, engine::Vector3 destination, bool localDestination,
                           engine::Handle<engine::Transform> parent, bool destroyAtEnd) {
    if (!item) co_return;
    engine::Transform& moved = item->transform();
    moved.SetParent(parent ? parent.get() : &transform(), true);
    // Read after reparenting, because the local position depends on the parent.
    const engine::Vector3 start = localDestination ? moved.localPosition() : moved.position();
    float elapsed = 0.0f;
    float progress = 0.0f;
    while (progress <= 1.0f) {
        // The item may have been destroyed while the routine waited for the frame, so this check
        // comes before each use of moved.
        if (!item) co_return;
        if (localDestination) {
            // Taken or dropped while still flying in: whoever has it now decides where it goes.
            std::optional<engine::Vector3> slot = SlotOf(item.get());
            if (!slot) co_return;
            destination = *slot;
        }
        elapsed += engine().time().deltaTime();
        // A duration of 0 gives infinite progress: one pass places the item at its destination and
        // the loop ends. The lift is then 0, so the curve never receives infinity.
        progress = _duration > 0.0f ? elapsed / _duration : std::numeric_limits<float>::infinity();
        const float p = engine::Mathf::Clamp01(progress);
        const float lift = _duration > 0.0f ? _yOffset * _curve.Evaluate(progress) : 0.0f;
        const engine::Vector3 position = start + (destination - start) * p + engine::Vector3::up() * lift;
        if (localDestination)
            moved.SetLocalPosition(position);
        else
            moved.SetPosition(position);
        co_await engine::NextFrame{};
    }
    if (destroyAtEnd && item) engine().Destroy(&item->gameObject());
    std::erase(_leaving, item);
}

std::optional<engine::Vector3> Stack::SlotOf(const Item* item) const {
    engine::Vector3 slot;
    for (const engine::Handle<Item>& carried : _items) {
        if (carried.get() == item) return slot;
        if (carried) slot += engine::Vector3::up() * carried->StackHeight();
    }
    return std::nullopt;
}

// Requires a non-empty pile. Dropping three items pulses and fires StackChanged three times; the
// caller lays out the pile afterwards.
void Stack::DropOne() {
    Item* top = _items.back().get();
    _items.pop_back();
    if (top) engine().Destroy(&top->gameObject());
    Pulse();
    StackChanged.Invoke();
    if (_items.empty()) ReleaseSlowdown();
}

void Stack::PulseLater() {
    if (!_hapticService) return;
    if (_timer) {
        // The callback captures the service rather than this, so it does not touch a stack that is
        // gone when the timer fires.
        OrvexCore::Game::API::IHapticService* service = _hapticService;
        _timer->ExecuteWithDelay([service] { service->Selection(); }, _duration);
    } else {
        StartRoutine(PulseAfter(_duration));
    }
}

void Stack::Pulse() {
    if (_hapticService) _hapticService->Selection();
}

engine::Routine Stack::PulseAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    Pulse();
}

void Stack::ForgetDestroyedItems() {
    std::erase_if(_items, [](const engine::Handle<Item>& item) { return !item; });
    // Items destroyed elsewhere may have been the last ones, and the owner must not stay slowed
    // with empty hands.
    if (_items.empty()) ReleaseSlowdown();
}

void Stack::Slow() {
    if (_slowing || !_movement) return;
    _slowing = true;
    _movement->ApplyMultiplayer(this, _walkWithItemsSpeedMultiplier);
}

void Stack::ReleaseSlowdown() {
    if (!_slowing) return;
    _slowing = false;
    // Passes the same owner and multiplier as Slow did, so the field should not change while
    // _slowing is true.
    if (_movement) _movement->RemoveMultiplayer(this, _walkWithItemsSpeedMultiplier);
}

}  // namespace hotel
