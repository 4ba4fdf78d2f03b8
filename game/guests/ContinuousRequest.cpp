/*
 * Runs a timed piece of cleaning work. OnRequest announces it on the signal hub, and OnUseItem
 * starts the Completing routine, which adds up frame time until the upgrade's duration has passed.
 * It reports progress on the way, then signals and completes the request.
 */
#include "game/guests/ContinuousRequest.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void ContinuousRequest::Inject(engine::Injector& injector) {
    Request::Inject(injector);
    injector.Get(_upgradesController);
}

void ContinuousRequest::OnRequest() {
    if (SignalHub* hub = Hub()) hub->Get<Signals::NewCleaningRequest>().Dispatch(this);
}

void ContinuousRequest::OnUseItem() {
    DisableInteract();
    // A routine left from an earlier use is stopped first, so that two never count at once.
    StopRoutine(_completing);
    _completing = StartRoutine(Completing());
}

void ContinuousRequest::OnCancel() {
    _working = false;
}

engine::Routine ContinuousRequest::Completing() {
    _working = true;
    float waited = 0.0f;
    const float duration = WorkingTime();
    while (waited <= duration) {
        waited += engine().time().deltaTime();
        // The check avoids dividing by zero: a duration of 0 still passes through the loop once,
        // reports 1 and ends a frame later.
        ProgressChanged.Invoke(duration > 0.0f ? waited / duration : 1.0f);
        co_await engine::NextFrame{};
    }
    // Listeners to this signal still see IsWorking as true; the flag falls just before Complete.
    if (SignalHub* hub = Hub()) hub->Get<Signals::RequestCompetedSignal>().Dispatch(this);
    ProgressChanged.Invoke(0.0f);
    _working = false;
    Complete();
}

float ContinuousRequest::WorkingTime() {
    if (_upgradesController) return _upgradesController->GetValue(_duration);
    // The flag limits the error to one log entry per request object, however often work starts.
    if (!_reportedMissingController) {
        _reportedMissingController = true;
        engine::Log::Error("ContinuousRequest '" + name() + "' has no upgrades controller to read '" +
                           _duration.Text + "' from; its work ends at once");
    }
    return 0.0f;
}

}  // namespace hotel
