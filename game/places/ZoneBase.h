#pragma once

#include "engine/events/Event.h"
#include "engine/physics/TriggerOccupancy.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

// The root of every zone, so that other components can follow any zone without knowing which characters
// it accepts. It also keeps which accepted characters stand in the zone.
class ZoneBase : public engine::Behaviour {
public:
    // Raised after an accepted character entered.
    engine::Event<> CharacterEnter;
    // Raised after an accepted character left.
    engine::Event<> CharacterExit;

protected:
    engine::TriggerOccupancy _occupancy{*this};
};

}  // namespace hotel
