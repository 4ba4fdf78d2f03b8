#pragma once

#include <cstdint>

namespace hotel {

// Which look a guest takes when checked in to a place.
enum class PlaceType : std::int32_t { Room = 0, Sunbed = 1, Gym = 2 };

}  // namespace hotel
