#pragma once

#include <cstdint>

namespace engine {

// How a looping tween starts its next cycle: from the beginning again, back the way it came, or onward
// from where the last cycle ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How a rotation tween reaches its end: the shortest way, or through the Euler angles as given, so that
// (0, 720, 0) spins twice.
enum class RotateMode : std::uint8_t { Fast, Beyond360 };

}  // namespace engine
