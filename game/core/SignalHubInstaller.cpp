#include "game/core/SignalHubInstaller.h"

#include "engine/di/Container.h"
#include "game/core/SignalHub.h"

namespace hotel {

void SignalHubInstaller::InstallBindings(engine::Container& container) {
    if (_signalHub) container.BindInstance(*_signalHub);
}

}  // namespace hotel
