#pragma once

#include "game/places/InteractableZone.h"

namespace hotel {

// A zone that the worker and the hired helpers use: supplies, requests.
class InteractableCharacterZone : public InteractableZone<InteractableCharacter> {};

}  // namespace hotel
