/*
 * Registers a collider with the physics world while it is enabled and answers queries about its
 * body and surface.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

int Collider::layer() const {
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
    // With a proxy the stored body_ is the answer; otherwise the search climbs from this object
    // through its parents, passing over disabled bodies.
    if (proxy_ >= 0) return body_;
    for (Transform* t = &transform(); t; t = t->parent()) {
        auto* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && body->enabledInLifecycle()) return body;
    }
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return geometry::ClosestPoint(WorldShape(), point);
}

void Collider::OnEnable() {
    engine().physics().Register(*this);
}

void Collider::OnDisable() {
    engine().physics().Unregister(*this);
}

}  // namespace engine
