#pragma once

#include <map>
#include <string>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace hotel {

struct HotelTunables;
class PauseManager;
class Place;
class Player;

// The elevator (assets/Hotel/Hotel.json "elevator"): a car with sliding doors on every storey, an entrance
// place per stop bought in its buy zone, whose zone in front of the doors opens the rental popup (or,
// while a rental runs, the lift popup with one button per storey, usable once that storey is bought).
class HotelElevator {
public:
    static void Build(engine::Engine& engine, const HotelTunables& tunables,
                      const std::map<std::string, Place*>& places, Player& worker, engine::Transform& hud,
                      PauseManager* pause);
};

}  // namespace hotel
