/*
 * Registers the timer object with the container; a null pointer is logged and ends the method
 * before anything is bound.
 */
#include "game/core/TimerInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/core/Timer.h"

namespace hotel {

void TimerInstaller::InstallBindings(engine::Container& container) {
    if (!_timer) {
        engine::Log::Error("TimerInstaller: _timer is not set; nothing is bound");
        return;
    }
    container.BindInstance(*_timer);
}

}  // namespace hotel
