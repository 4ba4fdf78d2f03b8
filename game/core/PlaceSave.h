#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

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
inline void from_json(const nlohmann::json& j, PlaceSave& s) {
    s.Bought = j.value("Bought", false);
    s.BuyProgress = j.value("BuyProgress", 0);
}

}  // namespace hotel
