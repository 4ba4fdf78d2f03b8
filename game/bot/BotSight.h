#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace hotel {

// One look at the screen: what a player of the hotel can see at this moment, in world positions. The
// bot decides from this alone.
struct BotSight {
    // A pile of bills lying on the floor.
    struct MoneyPile {
        engine::Vector3 at;
        int bills = 0;
    };
    // A buy zone on the floor, the price written on it, and whether what it sells is a place guests
    // stay in (a room, a sun bed, a treadmill, a gym station), as its outline before it shows.
    struct ForSale {
        engine::Vector3 at;
        int price = 0;
        bool guestPlace = false;
    };
    // The reception desk: the square to stand in, whether a guest stands at the desk, how many queue.
    struct Desk {
        engine::Vector3 zone;
        bool guestAtDesk = false;
        int guestsInLine = 0;
    };

    double time = 0.0;
    bool workerSeen = false;
    engine::Vector3 worker;
    // The balance label read as a number; 0 while it shows nothing readable.
    long balance = 0;
    std::vector<MoneyPile> money;
    std::vector<ForSale> forSale;
    std::optional<Desk> desk;
    // The message on screen, empty when none shows.
    std::string message;
    // When the desk last said it had no free place for a guest (its message), remembered between looks.
    double noFreePlaceSeenAt = -1e9;
    // Whether bills have ever lain on the desk's pile: the hotel has earned from a check-in.
    bool deskHasPaid = false;
};

}  // namespace hotel
