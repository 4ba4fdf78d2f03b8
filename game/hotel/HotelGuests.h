#pragma once

#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace hotel {

struct HotelTunables;
class InteractablePlace;
class MessagePopup;
class MoneyStack;
class Reception;

// The guests' way through the hotel (assets/Hotel/Hotel.json "guests"): the spawner outside the entrance
// with its trigger on the way out, the exit, the queue marked on the floor, the desk's trigger and the
// worker's check-in zone behind it, the highlight while a guest waits, and the installers that bind them.
// The reception offers `places` in their order.
class HotelGuests {
public:
    static Reception* Build(engine::Engine& engine, const HotelTunables& tunables,
                            engine::GameObject& installers, MoneyStack* deskPile, MessagePopup* messages,
                            const std::vector<InteractablePlace*>& places);
};

}  // namespace hotel
