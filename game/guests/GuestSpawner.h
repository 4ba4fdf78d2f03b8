#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class IInstantiator;
class Template;
}  // namespace engine

namespace hotel {

class Guest;
class UpgradesController;

// Creates the hotel's guests at its own position, one every arrival delay once spawning has started; at
// most one per unique-guest period comes from the unique list. Its trigger, on the way out, removes the
// guests that are leaving.
class GuestSpawner : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    std::vector<const engine::Template*> _guestTemplates;
    float _uniqueGuestSpawnTime = 0.0f;
    std::vector<const engine::Template*> _uniqueGuests;

    engine::Event<Guest&> GuestSpawned;

    void Inject(engine::Injector& injector) override;
    void SetInstantiator(engine::IInstantiator* container) { _container = container; }
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    int TotalSpawnedGuests() const { return _totalSpawnedGuests; }
    // Seconds between two guests: the current value of the arrival-delay upgrade.
    float ArrivalDelay() const;
    float SpawnTime() const { return _spawnTime; }

    void StartSpawn();
    Guest* SpawnRandomGuest();
    // Null (logged) when the list to choose from is empty.
    const engine::Template* GetGuestToSpawn();
    // Null (logged) when the template cannot be made into a guest.
    Guest* CreateGuest(const engine::Template* guestTemplate);

protected:
    void Update() override;

private:
    engine::Routine Spawning();

    engine::IInstantiator* _container = nullptr;
    UpgradesController* _upgradesController = nullptr;
    int _totalSpawnedGuests = 0;
    bool _isSpawningEnabled = true;
    float _spawnTime = 0.0f;
    mutable bool _reportedMissingController = false;
};

}  // namespace hotel
