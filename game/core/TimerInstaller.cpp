#include "game/core/TimerInstaller.h"

#include "engine/di/Container.h"
#include "game/core/Timer.h"

namespace hotel {

void TimerInstaller::InstallBindings(engine::Container& container) {
    if (_timer) container.BindInstance(*_timer);
}

}  // namespace hotel
