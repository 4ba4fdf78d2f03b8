#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class DataReader;
}

namespace hotel {

// How an upgrade's level turns into its value.
enum class Formula : std::int32_t { Plus = 0, Exponent = 1, Minus = 2 };

// Designer data spells a formula "Plus", "Exponent" or "Minus", or as its number 0 to 2.
bool ReadData(const engine::DataReader& reader, const nlohmann::json& value, const std::string& path,
              Formula& out);

}  // namespace hotel
