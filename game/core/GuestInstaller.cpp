/*
 * Registers three scene objects in the dependency container. Each is checked on its own, so one
 * unset field logs an error and the others are still bound; code that needs the absent one will
 * not find it there.
 */
#include "game/core/GuestInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/guests/ExitPoint.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/Reception.h"

namespace hotel {

void GuestInstaller::InstallBindings(engine::Container& container) {
    if (_exit)
        container.BindInstance(*_exit);
    else
        engine::Log::Error("GuestInstaller: _exit is not set; guests have no way out");
    if (_reception)
        container.BindInstance(*_reception);
    else
        engine::Log::Error("GuestInstaller: _reception is not set; guests have no desk");
    if (_spawner)
        container.BindInstance(*_spawner);
    else
        engine::Log::Error("GuestInstaller: _spawner is not set; no guest arrives");
}

}  // namespace hotel
