#pragma once

#include <cstdint>

namespace hotel {

// When a buy view is visible, relative to its place's purchase.
enum class BuyViewAction : std::int32_t {
    HideOnBuy = 0,
    HideOnAvailable = 1,
    ShowOnBuy = 2,
    ShowOnAvailable = 3,
};

}  // namespace hotel
