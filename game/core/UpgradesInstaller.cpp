#include "game/core/UpgradesInstaller.h"

#include "engine/di/Container.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void UpgradesInstaller::InstallBindings(engine::Container& container) {
    if (_upgradesController) container.BindInstance(*_upgradesController).NonLazy();
}

}  // namespace hotel
