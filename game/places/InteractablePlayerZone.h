#pragma once

#include "game/places/InteractableZone.h"

namespace hotel {

// A zone that only the worker uses: the reception desk, hire points, tutorial steps.
class InteractablePlayerZone : public InteractableZone<Player> {};

}  // namespace hotel
