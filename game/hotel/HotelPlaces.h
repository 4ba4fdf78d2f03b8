#pragma once

#include <map>
#include <string>

#include <vector>

#include "game/hotel/HotelTunables.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace hotel {

class InteractablePlace;
class Place;

// The hotel's buyable places (assets/Hotel/Hotel.json "places" and "kitchen"): each with its model shown
// once bought, and its buy zone on the floor, shown once the place can be bought and gone once it is.
// The kitchen is a place zone that buys the places inside it with camera slides.
// Places that guests use (rooms, sun beds, treadmills, gym stations) get their chain of states (free, then
// in use) and what the guest does there; the reception offers them in the order of the data. A storey's
// `Floor` place shows the storey once bought.
class HotelPlaces {
public:
    struct Built {
        std::map<std::string, Place*> byId;
        // In the order of the data.
        std::vector<InteractablePlace*> forGuests;
    };
    static Built Build(engine::Engine& engine, const HotelTunables& tunables);
    // The buy zone of `place` on the floor at `at`: shown once the place can be bought, gone once it is.
    static void AddBuyZone(engine::Engine& engine, const HotelTunables& tunables, Place& place,
                           engine::Vector3 at);
    // The objects drawn for one furniture piece list, under `parent`; static unless `moving`.
    static void Furnish(engine::Engine& engine, engine::Transform& parent,
                        const std::vector<HotelTunables::Piece>& pieces, bool moving = false);
};

}  // namespace hotel
