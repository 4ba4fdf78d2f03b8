/*
 * NextPhase announces a phase and then schedules itself through the timer, so the one call from
 * Start keeps the cycle going.
 */
#include "game/ui/DayTimeChanger.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/Handle.h"
#include "game/core/Timer.h"

namespace hotel {

void DayTimeChanger::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void DayTimeChanger::Start() {
    if (_dayPhasesOrder.empty()) {
        engine::Log::Error("Day time changer '" + name() + "' has no day phases; the light stays as it is");
        return;
    }
    if (!_timer) engine::Log::Error("Day time changer '" + name() + "' has no timer; the first phase stays");
    NextPhase();
}

void DayTimeChanger::NextPhase() {
    if (_dayPhasesOrder.empty()) return;
    // The index begins at -1, so the first call gives 0; with three phases it runs 0, 1, 2 and
    // then 0 again.
    ++_currentPhaseIndex;
    if (_currentPhaseIndex >= static_cast<int>(_dayPhasesOrder.size())) _currentPhaseIndex = 0;
    PhaseChanged.Invoke(_dayPhasesOrder[static_cast<std::size_t>(_currentPhaseIndex)]);
    // A duration of 0 would announce a phase every frame; such a cycle stands still instead.
    if (!_timer || !(_phaseDuration > 0.0f)) return;
    // The handle makes the pending call do nothing if this object is destroyed during the wait.
    _timer->ExecuteWithDelay(
        [self = engine::Handle<DayTimeChanger>(this)] {
            if (self) self->NextPhase();
        },
        _phaseDuration);
}

}  // namespace hotel
