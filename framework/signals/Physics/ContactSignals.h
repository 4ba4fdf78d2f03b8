#pragma once

#include "framework/signals/SignalType.h"

#include <optional>

#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace OrvexCore::Tools::Physics {

class ContactSignal;

// Turns the physics contacts of a scene object into signals: each Add... puts a listener component of
// that kind on the object and returns the listener's signal.
struct ContactSignals {
    // One contact seen from the listening object: its own collider, the other one, and for collisions
    // (not triggers) the collision details.
    struct Contact {
        engine::Collider* self = nullptr;
        engine::Collider* other = nullptr;
        std::optional<engine::Collision> collision;
    };

    static ContactSignal& AddCollisionEnterSignal(engine::GameObject& object);
    static ContactSignal& AddCollisionStaySignal(engine::GameObject& object);
    static ContactSignal& AddCollisionExitSignal(engine::GameObject& object);
    static ContactSignal& AddTriggerEnterSignal(engine::GameObject& object);
    static ContactSignal& AddTriggerStaySignal(engine::GameObject& object);
    static ContactSignal& AddTriggerExitSignal(engine::GameObject& object);
};
inline const bool kContactSignalsGroup = OrvexSignals::DeclareSignalGroup<ContactSignals>();

}  // namespace OrvexCore::Tools::Physics
