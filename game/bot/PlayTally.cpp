/*
 * Turns the session's totals into text pairs for a summary; the single purchases are left out.
 */
#include "game/bot/PlayTally.h"

#include <cmath>
#include <cstdio>

namespace hotel {

namespace {
// The star in the format takes its precision from decimals, so 3.14159 with 2 gives 3.14. Text
// beyond 63 characters is cut off.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> PlayTally::Lines() const {
    return {
        {"seconds", Fixed(seconds, 2)},
        {"guests_arrived", std::to_string(guestsArrived)},
        {"guests_checked_in", std::to_string(guestsCheckedIn)},
        {"guests_lost", std::to_string(guestsLost)},
        {"places_bought", std::to_string(placesBought)},
        {"money_earned", Fixed(std::round(moneyEarned), 0)},
        {"balance", Fixed(std::round(balance), 0)},
    };
}

}  // namespace hotel
