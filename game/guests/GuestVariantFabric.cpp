/*
 * Finds the look for a place by reading the GuestVariant on each template, without creating an
 * object, and comparing its place type with the place's.
 */
#include "game/guests/GuestVariantFabric.h"

#include "engine/events/Log.h"
#include "engine/scene/Template.h"
#include "game/guests/GuestVariant.h"
#include "game/places/InteractablePlace.h"

namespace hotel {

const engine::Template* GuestVariantFabric::GetVariant(const InteractablePlace& place) const {
    for (const engine::Template* variant : _guestVariants) {
        const GuestVariant* look = variant ? variant->GetComponent<GuestVariant>() : nullptr;
        if (!look) {
            engine::Log::Error("Guest variant catalogue '" + name() + "' holds " +
                               (variant ? "'" + variant->name() + "', which has no guest variant"
                                        : std::string("an empty entry")));
            // A bad entry is reported at each lookup that reaches it, but the search goes on
            // behind it.
            continue;
        }
        if (look->PlaceType() == place.Type()) return variant;
    }
    return nullptr;
}

}  // namespace hotel
