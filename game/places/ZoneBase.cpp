/*
 * Keeps a list of collider and character pairs and derives from it when a character as a whole
 * arrives or is gone. A character may own several colliders, so arrival is its first pair and
 * departure the loss of its last. Pairs that end without an exit are found by
 * DropVanishedContacts, which relies on MarkContact having flagged each pair still touching since
 * the previous physics step.
 */
#include "game/places/ZoneBase.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace hotel {

bool ZoneBase::AddContact(engine::Collider& collider, engine::Component& character) {
    if (MarkContact(collider)) return false;
    // Must be worked out before the new pair is added, or the character would always be found. Of
    // two colliders entering in turn, the first returns true and the second false.
    const bool first = !HasContact(character);
    _contacts.push_back({&collider, &character});
    return first;
}

bool ZoneBase::MarkContact(engine::Collider& collider) {
    for (Contact& c : _contacts) {
        if (c.collider.get() != &collider) continue;
        c.reported = true;
        return true;
    }
    return false;
}

bool ZoneBase::RemoveContact(engine::Collider& collider, engine::Component& character) {
    std::erase_if(_contacts, [&](const Contact& c) { return c.collider.get() == &collider; });
    return !HasContact(character);
}

std::vector<engine::Handle<engine::Component>> ZoneBase::DropVanishedContacts(bool afterPhysicsStep) {
    auto vanished = [afterPhysicsStep](const Contact& c) {
        return !c.collider || !c.character || !c.collider->enabledInLifecycle() ||
               (afterPhysicsStep && !c.reported);
    };
    std::vector<Contact> dropped;
    for (const Contact& c : _contacts)
        if (vanished(c)) dropped.push_back(c);
    std::erase_if(_contacts, vanished);
    // Clearing the flags starts a new round: a pair not marked again before the next call with
    // afterPhysicsStep counts as vanished.
    if (afterPhysicsStep)
        for (Contact& c : _contacts) c.reported = false;

    std::vector<engine::Handle<engine::Component>> gone;
    for (const Contact& c : dropped) {
        const bool listed =
            std::any_of(gone.begin(), gone.end(), [&](const auto& g) { return g == c.character; });
        // The vanished pairs are already erased, so a character with another collider still inside
        // is not reported. A destroyed character cannot be looked up and is passed on as an empty
        // handle.
        if (!listed && (!c.character || !HasContact(*c.character))) gone.push_back(c.character);
    }
    return gone;
}

bool ZoneBase::HasContact(const engine::Component& character) const {
    return std::any_of(_contacts.begin(), _contacts.end(),
                       [&](const Contact& c) { return c.character.get() == &character; });
}

}  // namespace hotel
