/*
 * Registers the signal hub as an existing instance, so that those who ask the container for it
 * share one set of signals.
 */
#include "game/core/SignalHubInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/core/SignalHub.h"

namespace hotel {

void SignalHubInstaller::InstallBindings(engine::Container& container) {
    if (!_signalHub) {
        engine::Log::Error("SignalHubInstaller: _signalHub is not set; nothing is bound");
        return;
    }
    container.BindInstance(*_signalHub);
}

}  // namespace hotel
