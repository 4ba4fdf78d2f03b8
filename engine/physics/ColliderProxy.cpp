/*
 * Rebuilds an object's cached list of contact-hearing behaviours, and skips that work while the
 * component count and last id match the previous call.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ContactListeners::Refresh(const GameObject& object) {
    const auto& components = object.components();
    // An empty object gives 0, which matches a fresh cache, so it returns early.
    const int lastId = components.empty() ? 0 : components.back()->GetInstanceID();
    if (components.size() == componentCount && lastId == lastComponentId) return;
    componentCount = components.size();
    lastComponentId = lastId;
    behaviours.clear();
    for (const auto& component : components) {
        // Colliders are behaviours too, but hear nothing themselves.
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour && !dynamic_cast<Collider*>(behaviour)) behaviours.emplace_back(behaviour);
    }
}

}  // namespace engine
