#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hotel {

// The stored record of one place: whether it was bought and the whole money paid into its buy zone.
struct PlaceSave {
    bool Bought = false;
    std::int32_t BuyProgress = 0;

    bool operator==(const PlaceSave&) const = default;
};

inline void to_json(nlohmann::json& j, const PlaceSave& s) {
    j = {{"Bought", s.Bought}, {"BuyProgress", s.BuyProgress}};
}

// Throws on a progress that is not a number from 0 to the largest 32-bit whole number, so that the store
// reports the record (naming its file and key) and the default is used.
inline void from_json(const nlohmann::json& j, PlaceSave& s) {
    s.Bought = j.value("Bought", false);
    auto progress = j.find("BuyProgress");
    if (progress == j.end()) {
        s.BuyProgress = 0;
        return;
    }
    if (!progress->is_number()) throw std::invalid_argument("BuyProgress is not a number");
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    double value = 0;
    if (progress->is_number_unsigned())
        value = static_cast<double>(progress->get<std::uint64_t>());
    else if (progress->is_number_integer())
        value = static_cast<double>(progress->get<std::int64_t>());
    else
        value = progress->get<double>();
    if (!std::isfinite(value) || value < 0 || value > largest)
        throw std::out_of_range("BuyProgress " + progress->dump() + " is not from 0 to " +
                                std::to_string(std::numeric_limits<std::int32_t>::max()));
    s.BuyProgress = static_cast<std::int32_t>(value);
}

}  // namespace hotel
