#pragma once

#include <cstdint>

namespace OrvexCore::Game::Balance {

// How the levels of a balance value apply its step.
enum class GameBalanceFormula : std::int32_t {
    Exponent = 0,
    Plus = 1,
    Minus = 2,
    PercentPlus = 3,
    PercentMinus = 4,
};

}  // namespace OrvexCore::Game::Balance
