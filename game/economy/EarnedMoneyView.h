#pragma once

#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "game/ui/View.h"

namespace engine {
class Text;
}

namespace hotel {

class SignalHub;

// The running total of money just earned; it pops in with the first bill and out after a quiet spell.
class EarnedMoneyView : public View, public engine::IInjectable {
public:
    // Set in the scene.
    engine::Text* _earnedMoneyText = nullptr;
    float _waitToNextEarn = 0.0f;
    float _scaleAnimationDuration = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }

    // Scales the model in; the model stays active either way.
    void Show() override;
    void Hide() override;
    float CurrentEarnedMoney() const { return _currentEarnedMoney; }
    bool Showed() const { return _showed; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnEarn(float amount);
    void ScaleModel(float scale);

    SignalHub* _signalHub = nullptr;
    float _currentEarnedMoney = 0.0f;
    float _currentWaitTime = 0.0f;
    bool _calculateWaitTime = false;
    bool _showed = false;
    bool _subscribed = false;
    engine::Tween _scaleTween;
};

}  // namespace hotel
