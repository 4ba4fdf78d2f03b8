/*
 * Registers the upgrades controller if it is set; NonLazy marks the binding as one that does not
 * wait for a first request.
 */
#include "game/core/UpgradesInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void UpgradesInstaller::InstallBindings(engine::Container& container) {
    if (!_upgradesController) {
        engine::Log::Error("UpgradesInstaller: _upgradesController is not set; nothing is bound");
        return;
    }
    container.BindInstance(*_upgradesController).NonLazy();
}

}  // namespace hotel
