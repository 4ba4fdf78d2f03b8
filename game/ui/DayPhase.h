#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class DataReader;
}

namespace hotel {

// The hotel's times of day.
enum class DayPhase : std::int32_t { Day = 0, Evening = 1, Night = 2 };

// Designer data names a phase "Day", "Evening" or "Night", or gives its number 0 to 2.
bool ReadData(const engine::DataReader& reader, const nlohmann::json& value, const std::string& path,
              DayPhase& out);

}  // namespace hotel
