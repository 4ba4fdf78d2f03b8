#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/hotel/HotelPlaces.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace hotel {

class CheckInHelper;
class DispenserManager;
class PauseManager;
class Place;
class Reception;
class Request;
class RequestHelper;
struct ServiceTunables;

// The hotel's service (assets/Hotel/Service.json): the item kinds, the supplies that hand them out, the
// timed requests of every place guests use and the cleaning of every room after a stay, with their
// markers, hints and reward labels, and the receptionist and cleaners for hire.
class HotelService {
public:
    struct Built {
        DispenserManager* dispensers = nullptr;
        std::vector<Request*> requests;
        CheckInHelper* receptionist = nullptr;
        std::vector<RequestHelper*> cleaners;
    };
    // What the places builder makes a supply place with: a generator for a maker, else a storage.
    static HotelPlaces::SupplyMaker Supplies(const ServiceTunables& service);
    static Built Build(engine::Engine& engine, const HotelTunables& tunables, const ServiceTunables& service,
                       const HotelPlaces::Built& places, Reception* reception, engine::Transform& hud,
                       PauseManager* pause);
};

}  // namespace hotel
