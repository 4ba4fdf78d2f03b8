/*
 * Packs a collision or trigger event into a contact, with the collider cached in Awake as its own
 * side, and dispatches it on the component's signal.
 */
#include "framework/signals/Physics/ContactListenerBase.h"

#include "engine/runtime/Engine.h"

namespace OrvexCore::Tools::Physics {

void ContactListenerBase::Destroy() {
    _signal.OffAll();
    engine().Destroy(this);
}

void ContactListenerBase::Awake() {
    _self = GetComponent<engine::Collider>();
}

void ContactListenerBase::DispatchCollision(const engine::Collision& collision) {
    _signal.Dispatch({_self, collision.collider, collision});
}

void ContactListenerBase::DispatchTrigger(engine::Collider& other) {
    // A trigger contact carries no collision details.
    _signal.Dispatch({_self, &other, std::nullopt});
}

}  // namespace OrvexCore::Tools::Physics
