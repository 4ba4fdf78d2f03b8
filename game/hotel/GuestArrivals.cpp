/*
 * Switches the guest spawner on at scene start once the save says the tutorial was passed; a
 * missing save value counts as not passed.
 */
#include "game/hotel/GuestArrivals.h"

#include <string>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/core/SaveId.h"
#include "game/guests/GuestSpawner.h"

namespace hotel {

void GuestArrivals::Start() {
    if (!engine().saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false)) return;
    if (!_spawner) {
        engine::Log::Error("GuestArrivals '" + name() + "' has no guest spawner; nobody arrives");
        return;
    }
    _spawner->StartSpawn();
    // Stays false on both early returns.
    _started = true;
}

}  // namespace hotel
