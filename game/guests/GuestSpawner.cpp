/*
 * Runs the arrival loop: each turn picks a template, builds it under the spawner's transform and
 * announces the result through GuestSpawned. Update only advances the clock for unique guests;
 * GetGuestToSpawn reads and restarts that clock, so calling it does more than choose. A failed
 * pick or build is logged and gives null, and the loop goes on with its next turn.
 */
#include "game/guests/GuestSpawner.h"

#include <string>

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/UpgradesController.h"
#include "game/guests/Guest.h"

namespace hotel {

void GuestSpawner::Inject(engine::Injector& injector) {
    injector.Get(_container);
    injector.Get(_upgradesController);
}

float GuestSpawner::ArrivalDelay() const {
    if (_upgradesController) return _upgradesController->GetValue(UpgradeIds::GuestArrivalDelay);
    if (!_reportedMissingController) {
        // The flag is mutable so that this const getter can report the gap once instead of on
        // every turn of the loop.
        _reportedMissingController = true;
        engine::Log::Error("Guest spawner '" + name() +
                           "' has no upgrades controller for its arrival delay; guests come every second");
    }
    return 1.0f;
}

void GuestSpawner::Update() {
    _spawnTime += engine().time().deltaTime();
}

void GuestSpawner::StartSpawn() {
    StartRoutine(Spawning());
}

// The first guest comes before any wait. The delay is read anew each turn, so a changed upgrade
// affects the next wait, not the one under way.
engine::Routine GuestSpawner::Spawning() {
    while (_isSpawningEnabled) {
        SpawnRandomGuest();
        co_await engine::WaitForSeconds{ArrivalDelay()};
    }
}

Guest* GuestSpawner::SpawnRandomGuest() {
    return CreateGuest(GetGuestToSpawn());
}

const engine::Template* GuestSpawner::GetGuestToSpawn() {
    const std::vector<const engine::Template*>* list = &_guestTemplates;
    if (_spawnTime >= _uniqueGuestSpawnTime) {
        // The period restarts even if the unique list turns out empty, which limits that error to
        // one per period. With a period of 0 every pick tries the unique list.
        _spawnTime = 0.0f;
        if (_uniqueGuests.empty())
            engine::Log::Error("Guest spawner '" + name() +
                               "' has no unique guests; an ordinary guest comes");
        else
            list = &_uniqueGuests;
    }
    if (list->empty()) {
        engine::Log::Error("Guest spawner '" + name() + "' has no guest templates; nobody comes");
        return nullptr;
    }
    // The upper bound has to be exclusive, as pick indexes the list directly: three entries allow
    // 0, 1 or 2.
    const int pick = engine().random().Range(0, static_cast<int>(list->size()));
    const engine::Template* chosen = (*list)[static_cast<size_t>(pick)];
    if (!chosen)
        engine::Log::Error("Guest spawner '" + name() + "' has an empty entry " + std::to_string(pick) +
                           " in its " + (list == &_uniqueGuests ? "unique" : "ordinary") + " guest list");
    return chosen;
}

Guest* GuestSpawner::CreateGuest(const engine::Template* guestTemplate) {
    if (!guestTemplate) return nullptr;
    engine::GameObject* created = _container ? _container->Instantiate(*guestTemplate, &transform())
                                             : engine().Instantiate(*guestTemplate, &transform());
    Guest* guest = created ? created->GetComponent<Guest>() : nullptr;
    if (!guest) {
        engine::Log::Error("Guest template '" + guestTemplate->name() + "' makes no guest");
        if (created) engine().Destroy(created);
        return nullptr;
    }
    // Counted before the event, so a listener reading the total finds this guest included.
    ++_totalSpawnedGuests;
    GuestSpawned.Invoke(*guest);
    return guest;
}

}  // namespace hotel
