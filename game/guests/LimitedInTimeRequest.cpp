/*
 * Puts a request on a clock: OnRequest starts the TimeLimit routine, which lowers the progress
 * frame by frame and cancels the request once the patience is used up. OnUseItem disables
 * interaction and completes the request after a delay, and OnDone pays the reward. Reward and
 * patience both come from UpgradeValue, which gives 0 without a controller.
 */
#include "game/guests/LimitedInTimeRequest.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/core/Timer.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/UpgradesController.h"
#include "game/places/ITutorial.h"
#include "game/places/Place.h"

namespace hotel {

void LimitedInTimeRequest::Inject(engine::Injector& injector) {
    Request::Inject(injector);
    injector.Get(_upgradesController);
    injector.Get(_tutorial);
    injector.Get(_timer);
}

float LimitedInTimeRequest::Reward() const {
    return UpgradeValue(_rewardUpgrade.Text);
}

float LimitedInTimeRequest::Duration() const {
    return UpgradeValue(std::string(UpgradeIds::GuestPatience));
}

// An empty required place means the request has no precondition.
bool LimitedInTimeRequest::CanRequest() {
    return _requiredPlaceBought || IsRequirePlaceBought();
}

bool LimitedInTimeRequest::IsRequirePlaceBought() {
    _requiredPlaceBought = _requiredPlace.empty() || Place::GetSave(engine().saves(), _requiredPlace).Bought;
    return _requiredPlaceBought;
}

void LimitedInTimeRequest::OnRequest() {
    // Reset ahead of the tutorial check, so a request without a clock reports full progress and
    // not the remainder of an earlier one.
    _progress = 1.0f;
    if (_tutorial && _tutorial->IsRunning()) return;
    if (SignalHub* hub = Hub()) hub->Get<Signals::NewLimitedInTimeRequest>().Dispatch(this);
    // A request closed and raised again within one frame must not keep its old clock.
    StopRoutine(_timeLimit);
    _timeLimit = StartRoutine(TimeLimit());
}

// Once the item has been handed over the guest has it, so the clock no longer runs out.
engine::Routine LimitedInTimeRequest::TimeLimit() {
    float waited = 0.0f;
    while (IsRequested()) {
        // Tested before this frame's time is added: at 10.1 of 10 seconds a progress of -0.01 is
        // still sent out, and the cancel follows a frame later.
        if (waited > Duration() && IsInteractable()) {
            Cancel(true);
            co_return;
        }
        if (!IsCharacterInZone()) waited += engine().time().deltaTime();
        const float duration = Duration();
        // A duration of 0 must not be divided by; progress is then 0, and the request can be
        // cancelled as soon as some time has been counted.
        _progress = duration > 0.0f ? 1.0f - waited / duration : 0.0f;
        ProgressChanged.Invoke(_progress);
        co_await engine::NextFrame{};
    }
}

void LimitedInTimeRequest::OnUseItem() {
    DisableInteract();
    // The delayed call can come after this object is destroyed or the request has closed, so it
    // holds a handle and checks both again.
    auto complete = [self = engine::Handle<LimitedInTimeRequest>(this)] {
        if (self && self->IsRequested()) self->Complete();
    };
    if (_timer) {
        _timer->ExecuteWithDelay(complete, _delayBeforeComplete);
    } else {
        engine::Log::Error("LimitedInTimeRequest '" + name() + "' has no timer; it completes at once");
        complete();
    }
}

void LimitedInTimeRequest::OnDone() {
    if (_moneyStack) _moneyStack->Add(Reward());
}

float LimitedInTimeRequest::UpgradeValue(const std::string& id) const {
    if (_upgradesController) return _upgradesController->GetValue(id);
    if (!_reportedMissingController) {
        _reportedMissingController = true;
        engine::Log::Error("LimitedInTimeRequest '" + name() + "' has no upgrades controller to read '" + id +
                           "' from");
    }
    return 0.0f;
}

}  // namespace hotel
