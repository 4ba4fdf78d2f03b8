#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"

namespace hotel {

// The worker's colliders inside a trigger. The worker has several, so a visit starts with the first of
// them and ends with the last. A collider switched off or destroyed inside never reports its exit; it is
// forgotten at the next change instead of holding the visit open.
class PlayerColliders {
public:
    // True when this collider starts a visit.
    bool Enter(engine::Collider& collider) {
        Prune();
        const bool first = inside_.empty();
        if (!Contains(collider)) inside_.emplace_back(&collider);
        return first;
    }
    // True when this collider ends the visit.
    bool Exit(engine::Collider& collider) {
        const bool wasInside = !inside_.empty();
        std::erase_if(inside_,
                      [&](const engine::Handle<engine::Collider>& c) { return c.get() == &collider; });
        Prune();
        return wasInside && inside_.empty();
    }

private:
    bool Contains(const engine::Collider& collider) const {
        return std::any_of(inside_.begin(), inside_.end(),
                           [&](const auto& c) { return c.get() == &collider; });
    }
    void Prune() {
        std::erase_if(inside_, [](const engine::Handle<engine::Collider>& c) {
            return !c || !c->enabledInLifecycle();
        });
    }

    std::vector<engine::Handle<engine::Collider>> inside_;
};

}  // namespace hotel
