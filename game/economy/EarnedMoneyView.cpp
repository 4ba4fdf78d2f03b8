#include "game/economy/EarnedMoneyView.h"

#include "engine/di/Injector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void EarnedMoneyView::Inject(engine::Injector& injector) {
    injector.Get(_signalHub);
}

void EarnedMoneyView::OnEnable() {
    Hide();
    // Hub subscriptions last for ever: one per view, and none of its earnings counted while it is off.
    if (_signalHub && !_subscribed) {
        _subscribed = true;
        _signalHub->Get<Signals::EarnMoney>().On(*this, [this](float amount) {
            if (isActiveAndEnabled()) OnEarn(amount);
        });
    }
}

void EarnedMoneyView::Show() {
    if (_showed) return;
    ScaleModel(1.0f);
    _showed = true;
}

void EarnedMoneyView::Hide() {
    _showed = false;
    ScaleModel(0.0f);
}

void EarnedMoneyView::OnEarn(float amount) {
    if (!_showed) Show();
    _currentWaitTime = 0.0f;
    _calculateWaitTime = true;
    _currentEarnedMoney += amount;
    if (_earnedMoneyText) _earnedMoneyText->SetText("+" + NumberFormat::General(_currentEarnedMoney));
}

void EarnedMoneyView::Update() {
    if (!_calculateWaitTime) return;
    _currentWaitTime += engine().time().deltaTime();
    if (_currentWaitTime >= _waitToNextEarn) {
        _calculateWaitTime = false;
        _currentEarnedMoney = 0.0f;
        _currentWaitTime = 0.0f;
        Hide();
    }
}

void EarnedMoneyView::ScaleModel(float scale) {
    engine::GameObject* model = CheckedModel();
    if (!model) return;
    // A newer scale replaces one still running, so that a quick hide never ends in a shown model.
    _scaleTween.Kill();
    _scaleTween = engine().tweens().Scale(model->transform(), engine::Vector3(scale, scale, scale),
                                          _scaleAnimationDuration);
}

}  // namespace hotel
