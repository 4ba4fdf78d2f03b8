#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hotel {

// What happened in a session of play, as the game announced it: guests, purchases, money.
struct PlayTally {
    struct Purchase {
        double second = 0.0;
        std::string place;
    };

    double seconds = 0.0;
    int guestsArrived = 0;
    int guestsCheckedIn = 0;
    int guestsLost = 0;
    int placesBought = 0;
    double moneyEarned = 0.0;
    double balance = 0.0;
    std::vector<Purchase> purchases;

    // The summary as name/value pairs, in the order they are printed ("name = value").
    std::vector<std::pair<std::string, std::string>> Lines() const;
};

}  // namespace hotel
