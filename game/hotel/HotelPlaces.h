#pragma once

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace hotel {

struct HotelTunables;
class Place;

// The hotel's buyable places (assets/Hotel/Hotel.json "places" and "kitchen"): each with its model shown
// once bought, and its buy zone on the floor, shown once the place can be bought and gone once it is.
// The kitchen is a place zone that buys the places inside it with camera slides.
class HotelPlaces {
public:
    static std::map<std::string, Place*> Build(engine::Engine& engine, const HotelTunables& tunables);
};

}  // namespace hotel
