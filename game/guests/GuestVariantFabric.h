#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Template;
}

namespace hotel {

class InteractablePlace;

// The catalogue of guest looks per kind of place.
class GuestVariantFabric : public engine::Behaviour {
public:
    // Set in the scene. Templates whose root carries a GuestVariant.
    std::vector<const engine::Template*> _guestVariants;

    // The first variant for the place's type, or null.
    const engine::Template* GetVariant(const InteractablePlace& place) const;
};

}  // namespace hotel
