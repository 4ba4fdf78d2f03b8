/*
 * Registers the scene's GuestArrivals as ITutorial; with no arrivals set it logs an error and
 * binds nothing, leaving ITutorial unbound by this installer.
 */
#include "game/hotel/GuestArrivalsInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/hotel/GuestArrivals.h"

namespace hotel {

void GuestArrivalsInstaller::InstallBindings(engine::Container& container) {
    if (!_arrivals) {
        engine::Log::Error(
            "GuestArrivalsInstaller: _arrivals is not set; the places have no tutorial to ask");
        return;
    }
    container.Bind<ITutorial>().FromInstance(*_arrivals);
}

}  // namespace hotel
