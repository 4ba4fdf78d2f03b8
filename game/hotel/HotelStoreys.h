#pragma once

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace hotel {

struct HotelTunables;
class Place;

// The building around the places (assets/Hotel/Hotel.json "building"): the street, the ground floor's
// decor and windows, and each storey above with its slab, walls, windows, decor and the stairs up to it.
// A storey named by a `Floor` place appears once that place is bought; its stairs come with it.
class HotelStoreys {
public:
    static void Build(engine::Engine& engine, const HotelTunables& tunables,
                      const std::map<std::string, Place*>& places);
};

}  // namespace hotel
