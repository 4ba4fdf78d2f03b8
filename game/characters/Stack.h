#pragma once

#include <optional>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace hotel {

class Item;
class Movement;
class Timer;

// The visible pile a character carries on its hands: items fly in along an arc, fly out to where they are
// used, and slow the owner while anything is carried. It has no capacity of its own; the character checks
// its hand capacity before it puts anything here.
class Stack : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    engine::Transform* _startStackPoint = nullptr;
    float _duration = 0.0f;
    engine::AnimationCurve _curve;
    float _yOffset = 0.0f;
    Movement* _movement = nullptr;
    float _walkWithItemsSpeedMultiplier = 0.6f;

    // Fired whenever the content changes.
    engine::Event<> StackChanged;

    void Inject(engine::Injector& injector) override;
    void SetHapticService(OrvexCore::Game::API::IHapticService* service) { _hapticService = service; }
    void SetTimer(Timer* timer) { _timer = timer; }

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    // Bottom first.
    const std::vector<engine::Handle<Item>>& Items() const { return _items; }
    // Local offset under the stack point where the next item goes.
    engine::Vector3 ItemLocalPosition() const { return _itemLocalPosition; }

    void Put(Item* item);
    bool CanUseItem(const Item* item) const;
    // Takes the topmost item of `item`'s kind and flies it to `destination`, where it is destroyed.
    Item* TryTake(const Item* item, engine::Transform& destination);
    // Destroys the top `count` items at once.
    void DropItems(int count);
    void DropAll();
    void Rebuild();

protected:
    void OnDisable() override;

private:
    // A flight into the pile (local) follows the item's slot, which moves down when an item below is taken.
    engine::Routine Fly(engine::Handle<Item> item, engine::Vector3 destination, bool localDestination,
                        engine::Handle<engine::Transform> parent, bool destroyAtEnd);
    // The local position of a carried item in the pile as it is now.
    std::optional<engine::Vector3> SlotOf(const Item* item) const;
    void Layout();
    void DropOne();
    void PulseLater();
    void Pulse();
    engine::Routine PulseAfter(float delay);
    void ForgetDestroyedItems();
    void Slow();
    void ReleaseSlowdown();

    std::vector<engine::Handle<Item>> _items;
    // Taken items still flying to where they are used.
    std::vector<engine::Handle<Item>> _leaving;
    engine::Vector3 _itemLocalPosition;
    bool _slowing = false;
    OrvexCore::Game::API::IHapticService* _hapticService = nullptr;
    Timer* _timer = nullptr;
};

}  // namespace hotel
