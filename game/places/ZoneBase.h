#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace hotel {

// The root of every zone, so that other components can follow any zone without knowing which characters
// it accepts. It also keeps which colliders of accepted characters overlap the zone: a character with
// several colliders is inside from the first one's enter to the last one's exit, and a collider whose
// trigger pair the engine dropped without an exit (destroyed, deactivated, or switched off and on to be
// teleported) stops counting once a physics step no longer reports it.
class ZoneBase : public engine::Behaviour {
public:
    // Raised after an accepted character entered.
    engine::Event<> CharacterEnter;
    // Raised after an accepted character left.
    engine::Event<> CharacterExit;

protected:
    // True when the character had no collider in the zone before.
    bool AddContact(engine::Collider& collider, engine::Component& character);
    // True when the character has no collider left in the zone.
    bool RemoveContact(engine::Collider& collider, engine::Component& character);
    // Notes that a physics step still reports the collider in the zone; false when it is not listed.
    bool MarkContact(engine::Collider& collider);
    // Drops the colliders that are gone, off, or (`afterPhysicsStep`) were not reported by the last step,
    // and returns the characters that have none left; a destroyed character reads empty.
    std::vector<engine::Handle<engine::Component>> DropVanishedContacts(bool afterPhysicsStep);
    void ClearContacts() { _contacts.clear(); }

private:
    struct Contact {
        engine::Handle<engine::Collider> collider;
        engine::Handle<engine::Component> character;
        bool reported = true;
    };
    bool HasContact(const engine::Component& character) const;

    std::vector<Contact> _contacts;
};

}  // namespace hotel
