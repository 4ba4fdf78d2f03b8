#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace hotel {

class Guest;
class GuestSpawner;

// The line of guests in front of the desk at fixed positions; everybody moves up when a guest leaves it,
// and a newcomer to a full line sends the guest at its head away.
class ReceptionQueue : public engine::Behaviour {
public:
    // Set in the scene.
    GuestSpawner* _spawner = nullptr;
    engine::Transform* _startPoint = nullptr;
    engine::Vector3 _positionDelta;
    int _maxGuestsInQueue = 5;

    engine::Vector3 GetQueuePoint(int number) const;
    // The first free position.
    engine::Vector3 NextPoint() const { return GetQueuePoint(GuestsCount()); }
    int GuestsCount() const { return static_cast<int>(_guestInQueue.size()); }
    // Head first.
    std::vector<Guest*> Guests() const;

    void AddGuest(Guest& guest);
    void RemoveGuestFromQueue(Guest& guest);
    void ActualizeQueue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Queued {
        engine::Handle<Guest> guest;
        engine::EventToken populated, walkToExit;
    };
    // Guests destroyed without leaving the line (by a scene change) are forgotten.
    void DropVanished();

    std::vector<Queued> _guestInQueue;
    engine::Handle<GuestSpawner> _subscribedSpawner;
    engine::EventToken _spawnedToken;
};

}  // namespace hotel
