#pragma once

#include "game/ui/TutorialStep.h"

namespace hotel {

class SignalHub;

// Waits until the worker has collected a sum of money since the step began.
class EarnMoneyStep : public TutorialStep {
public:
    // Set in the scene.
    float _moneyToEarn = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }
    float EarnedMoney() const { return _earnedMoney; }

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

private:
    SignalHub* _signalHub = nullptr;
    float _earnedMoney = 0.0f;
};

}  // namespace hotel
