#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Handle.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The behaviours of one object that hear its collider's callbacks. Components are only ever appended with
// new ids or removed (or the transform swapped, which hears nothing), so an unchanged count and last id
// mean an unchanged set of listeners.
struct ContactListeners {
    size_t componentCount = 0;
    int lastComponentId = 0;
    std::vector<Handle<Behaviour>> behaviours;

    void Refresh(const GameObject& object);
};

// What the physics world keeps of one registered collider between steps: its shape and bounds as last
// read from the transform, its rigid body and its flags. `serial` is new at each registration, so a
// collider that is switched off and on again counts as a new one.
struct alignas(64) ColliderProxy {
    // Read for every candidate pair, so kept together on the first line.
    Collider* collider = nullptr;
    std::uint32_t serial = 0;
    int layer = 0;  // always within 0..31
    bool trigger = false;
    bool controller = false;
    bool movable = false;  // on a rigid body, or a character controller
    // False while the body's collision detection is off or the pose is not finite.
    bool active = true;
    const GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    Bounds bounds;

    // Read by every sync, which mostly finds nothing changed, so kept on the line after the pair fields.
    // What the shape was read from: the transform chain's stamp and the collider's shape version.
    std::uint64_t poseStamp = 0;
    std::uint32_t shapeVersion = 0;
    bool shaped = false;
    bool finite = true;
    int rawLayer = 0;                   // the object's layer as last read
    int grid = -1;                      // the broad-phase grid that lists it
    Transform* linkedParent = nullptr;  // the body is looked up again when the collider's parent changes
    ContactListeners listeners;         // on the collider's object

    ColliderShape shape;
    ContactListeners carrierListeners;  // on the rigid body's object, when that is another one
};

}  // namespace engine
