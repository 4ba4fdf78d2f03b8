#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "framework/signals/Physics/ContactSignal.h"

namespace OrvexCore::Tools::Physics {

// A component that dispatches one kind of physics event of its object as a contact signal.
class ContactListenerBase : public engine::Behaviour {
public:
    ContactSignal& signal() { return _signal; }
    // Drops every subscriber, then the listener itself.
    void Destroy();

protected:
    void Awake() override;
    void DispatchCollision(const engine::Collision& collision);
    void DispatchTrigger(engine::Collider& other);

private:
    ContactSignal _signal;
    engine::Collider* _self = nullptr;
};

}  // namespace OrvexCore::Tools::Physics
