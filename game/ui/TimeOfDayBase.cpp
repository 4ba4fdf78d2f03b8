/*
 * Sorts announced day phases into suitable and unsuitable ones for a subclass to act on. The
 * subscription is made on enable and dropped on disable, so the changer has to be set before
 * enabling.
 */
#include "game/ui/TimeOfDayBase.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "game/ui/DayTimeChanger.h"

namespace hotel {

void TimeOfDayBase::Inject(engine::Injector& injector) {
    injector.Get(_dayTimeChanger);
}

void TimeOfDayBase::SetDayTimeChanger(DayTimeChanger* changer) {
    _dayTimeChanger = changer;
}

void TimeOfDayBase::OnPhaseChanged(DayPhase phase) {
    // An empty list makes every phase unsuitable.
    if (std::find(_actionDayPhases.begin(), _actionDayPhases.end(), phase) != _actionDayPhases.end())
        OnSuitablePhase();
    else
        OnNotSuitablePhase();
}

void TimeOfDayBase::OnEnable() {
    if (!_dayTimeChanger || _listened) return;
    // Remembered separately so that OnDisable unsubscribes from this changer even if
    // SetDayTimeChanger has since swapped the other handle.
    _listened = _dayTimeChanger;
    _phaseToken = _listened->PhaseChanged.Add([this](DayPhase phase) { OnPhaseChanged(phase); });
}

void TimeOfDayBase::OnDisable() {
    if (_listened) _listened->PhaseChanged.Remove(_phaseToken);
    _listened.Reset();
}

}  // namespace hotel
