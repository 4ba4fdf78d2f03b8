/*
 * Keeps one entry per collider, with its occupant and the registration the world reported for it,
 * and works out visits by searching the entries. DropVanished has to run before Enter, because
 * Enter renews the registration that would reveal a collider switched off and on again. The
 * listener is held by plain pointer, so it must outlive this object.
 */
#include "engine/physics/TriggerOccupancy.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool TriggerOccupancy::Enter(Collider& collider, Component& occupant) {
    const std::uint32_t registration = World().RegistrationOf(collider);
    for (Entry& e : entries_) {
        if (e.collider.get() != &collider) continue;
        e.registration = registration;
        return false;
    }
    // Asked before the entry is added, or the occupant would always be found.
    const bool first = !Contains(occupant);
    entries_.push_back({&collider, &occupant, registration});
    return first;
}

bool TriggerOccupancy::Exit(Collider& collider) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.collider.get() == &collider; });
    if (it == entries_.end()) return false;
    // Copied because erasing invalidates the iterator; the search afterwards sees only the
    // occupant's other colliders.
    const Handle<Component> occupant = it->occupant;
    entries_.erase(it);
    return !occupant || !Contains(*occupant);
}

std::vector<Handle<Component>> TriggerOccupancy::DropVanished() {
    std::vector<Handle<Component>> gone;
    if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return Vanished(e); }))
        return gone;
    std::vector<Entry> dropped;
    std::erase_if(entries_, [&](const Entry& e) {
        if (!Vanished(e)) return false;
        dropped.push_back(e);
        return true;
    });
    // Judged once all vanished entries are out: an occupant that lost both of its two colliders is
    // returned once, and one that lost only one of them is not returned.
    for (const Entry& e : dropped) {
        const bool listed =
            std::any_of(gone.begin(), gone.end(), [&](const auto& g) { return g == e.occupant; });
        if (!listed && (!e.occupant || !Contains(*e.occupant))) gone.push_back(e.occupant);
    }
    return gone;
}

bool TriggerOccupancy::Contains(const Component& occupant) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.occupant.get() == &occupant; });
}

bool TriggerOccupancy::Contains(const Collider& collider) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.collider.get() == &collider; });
}

bool TriggerOccupancy::Vanished(const Entry& entry) const {
    // The handles are tested first because the checks below dereference the collider.
    if (!entry.collider || !entry.occupant) return true;
    const PhysicsWorld& world = World();
    return world.RegistrationOf(*entry.collider) != entry.registration ||
           !world.InTriggerWith(*entry.collider, listener_->gameObject());
}

PhysicsWorld& TriggerOccupancy::World() const {
    return listener_->engine().physics();
}

}  // namespace engine
