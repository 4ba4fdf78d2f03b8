#pragma once

#include <cstdint>

namespace hotel {

// How an upgrade's level turns into its value.
enum class Formula : std::int32_t { Plus = 0, Exponent = 1, Minus = 2 };

}  // namespace hotel
