#pragma once

#include <string_view>

namespace hotel {

// Texts of the message popup.
struct Messages {
    static constexpr std::string_view NoAvailablePlaces = "No Available Places";
    static constexpr std::string_view SwimmingPoolRequired = "Swimming Pool Required";
    static constexpr std::string_view NoGuests = "No Guests to Check In";
};

}  // namespace hotel
