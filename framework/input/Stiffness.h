#pragma once

#include <cstdint>

namespace OrvexCore::Game::Controls {

// How the joystick's strength reaches its directions: None scales both by the deflection, Semi keeps
// the world direction whole and scales the screen one, Full keeps both whole.
enum class Stiffness : std::int32_t { None = 0, Semi = 1, Full = 2 };

}  // namespace OrvexCore::Game::Controls
