#pragma once

#include <cstdint>

namespace hotel {

// The hotel's times of day.
enum class DayPhase : std::int32_t { Day = 0, Evening = 1, Night = 2 };

}  // namespace hotel
