/*
 * Adds up the EarnMoney signals from entry on and moves on once the sum reaches the target.
 */
#include "game/ui/EarnMoneyStep.h"

#include "engine/di/Injector.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"

namespace hotel {

void EarnMoneyStep::Inject(engine::Injector& injector) {
    TutorialStep::Inject(injector);
    injector.Get(_signalHub);
}

std::string EarnMoneyStep::MissingTarget() const {
    return _signalHub ? TutorialStep::MissingTarget() : "signal hub";
}

void EarnMoneyStep::OnEnter() {
    _signalHub->Get<Signals::EarnMoney>().On(*this, [this](float amount) {
        _earnedMoney += amount;
        // Reaching the sum exactly is enough: 30 and then 20 meet a target of 50.
        if (_earnedMoney >= _moneyToEarn) NextStep();
    });
}

}  // namespace hotel
