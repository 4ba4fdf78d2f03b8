#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Behaviour;
class Collider;
class Component;
class PhysicsWorld;

// Who is inside a trigger, for the behaviour that hears its callbacks. An occupant (a character, the
// worker) may overlap with several colliders: its visit starts with the first one's enter and ends with
// the last one's exit. The physics world drops a pair without an exit when a collider is destroyed or
// switched off, also when it is switched on again at once somewhere else (a scripted move, a lift ride);
// such a collider stops counting as soon as it has left the world, even if it is back since, or the world
// no longer pairs it with the trigger.
class TriggerOccupancy {
public:
    explicit TriggerOccupancy(const Behaviour& listener) : listener_(&listener) {}

    // From OnTriggerEnter and OnTriggerStay (a stay of an unlisted collider is a pair that was kept while
    // the listener was not listening), after DropVanished, so that a collider switched off and on again
    // starts a fresh visit. True when the occupant's visit starts.
    bool Enter(Collider& collider, Component& occupant);
    // From OnTriggerExit. True when the occupant's visit ends.
    bool Exit(Collider& collider);
    // Forgets the colliders the world no longer pairs with the trigger and returns the occupants left with
    // none, in the order they entered; an occupant destroyed meanwhile reads empty.
    std::vector<Handle<Component>> DropVanished();
    void Clear() { entries_.clear(); }

    bool Contains(const Component& occupant) const;
    bool Contains(const Collider& collider) const;
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Handle<Collider> collider;
        Handle<Component> occupant;
        std::uint32_t registration = 0;
    };
    PhysicsWorld& World() const;
    bool Vanished(const Entry& entry) const;

    const Behaviour* listener_;
    std::vector<Entry> entries_;
};

}  // namespace engine
