#pragma once

#include "game/places/Place.h"

namespace hotel {

// The elevator's entrance on one storey: a place bought like any other, so that its views can follow it.
class ElevatorEntrance : public Place {};

}  // namespace hotel
