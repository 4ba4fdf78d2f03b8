/*
 * Names the fever meter's three states, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace OrvexCore::Game::Meta {

enum class FeverState : std::int32_t { Stop = 0, Gain = 1, Fever = 2 };

}  // namespace OrvexCore::Game::Meta
