/*
 * Connects the engine's physics callbacks to contact signals: each class overrides one callback
 * and passes the event to its base, which dispatches it on that component's own signal. The
 * collision classes pass the whole collision on, while the trigger classes have just the other
 * collider to pass, so their contacts arrive with an empty collision field.
 */
#pragma once

#include "framework/signals/Physics/ContactListenerBase.h"

// The six contact listeners, one per physics event.
namespace OrvexCore::Tools::Physics {

class CollisionEnter : public ContactListenerBase {
public:
    void OnCollisionEnter(const engine::Collision& collision) override { DispatchCollision(collision); }
};

class CollisionStay : public ContactListenerBase {
public:
    void OnCollisionStay(const engine::Collision& collision) override { DispatchCollision(collision); }
};

class CollisionExit : public ContactListenerBase {
public:
    void OnCollisionExit(const engine::Collision& collision) override { DispatchCollision(collision); }
};

class TriggerEnter : public ContactListenerBase {
public:
    void OnTriggerEnter(engine::Collider& other) override { DispatchTrigger(other); }
};

class TriggerStay : public ContactListenerBase {
public:
    void OnTriggerStay(engine::Collider& other) override { DispatchTrigger(other); }
};

class TriggerExit : public ContactListenerBase {
public:
    void OnTriggerExit(engine::Collider& other) override { DispatchTrigger(other); }
};

}  // namespace OrvexCore::Tools::Physics
