/*
 * Registers one scene object in the dependency container, or logs an error and binds nothing when
 * the scene field is empty.
 */
#include "game/core/DayTimeChangerInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/ui/DayTimeChanger.h"

namespace hotel {

void DayTimeChangerInstaller::InstallBindings(engine::Container& container) {
    if (!_dayTimeChanger) {
        engine::Log::Error("DayTimeChangerInstaller: _dayTimeChanger is not set; nothing is bound");
        return;
    }
    container.BindInstance(*_dayTimeChanger);
}

}  // namespace hotel
