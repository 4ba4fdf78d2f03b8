/*
 * Runs a meter that fills with each Gain call and drains over time. In the Gain state Tick drains
 * it; reaching the maximum switches to Fever, where a tween drains it instead and then returns to
 * Gain. Finishing or winning the level switches to Stop, in which Gain and Tick do nothing. Each
 * change goes to the views first and then to the signals.
 */
#include "framework/meta/FeverController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/levels/LevelSignals.h"

namespace OrvexCore::Game::Meta {

namespace Signals = Misc::OCSgnl;

FeverController::~FeverController() {
    for (auto& subscription : _subscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
}

void FeverController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.GetAll(views);
    injector.TryGet(_settings);
    _engine = injector.container().engine();
}

void FeverController::Construct() {
    SetAmount(settings().amountMin);
    SetState(FeverState::Gain);
    if (!hub) return;
    _subscriptions.push_back(
        hub->Get<Signals::LevelSignals::Finish>().On([this](Levels::Level*) { SetState(FeverState::Stop); }));
    _subscriptions.push_back(
        hub->Get<Signals::LevelSignals::Win>().On([this](Levels::Level*) { SetState(FeverState::Stop); }));
}

void FeverController::KillCooling() {
    if (_engine) _engine->tweens().Kill(engine::TweenId(this));
}

void FeverController::SetState(FeverState value) {
    _state = value;
    // Ends a running cooling tween, so it can neither move the amount nor switch the state back to
    // Gain.
    if (value == FeverState::Stop) KillCooling();
    for (IFeverView* view : views) view->SetState(value);
    onChangeState.Dispatch(value);
}

void FeverController::SetAmount(float value) {
    const FeverSettings& s = settings();
    // std::clamp requires the lower bound not to exceed the upper, so the inner max covers a
    // configured maximum below the minimum.
    _amount = std::clamp(value, s.amountMin, std::max(s.amountMin, s.amountMax));
    for (IFeverView* view : views) view->SetAmount(_amount, s.amountMin, s.amountMax);
    onChangeAmount.Dispatch(_amount);
}

void FeverController::Gain() {
    if (_state != FeverState::Gain) return;
    SetAmount(_amount + settings().gainFactor);
    // With a maximum of 1 and a gainFactor of 0.1, an amount of 0.95 is clamped to 1 and starts
    // the fever.
    if (_amount < settings().amountMax) return;
    SetState(FeverState::Fever);
    if (!_engine) return;
    std::weak_ptr<int> alive = _alive;
    _engine->tweens()
        .Value(_amount, 0.0f, settings().coolingTime,
               [this, alive](float value) {
                   if (!alive.expired()) SetAmount(value);
               })
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId(this))
        .OnComplete([this, alive] {
            if (!alive.expired()) SetState(FeverState::Gain);
        });
}

void FeverController::Tick() {
    if (_state != FeverState::Gain || !_engine) return;
    // Scaled by frame time: losing 0.5 per second takes 0.01 in a frame of 0.02 seconds.
    SetAmount(_amount - settings().loseFactorPerSec * _engine->time().deltaTime());
}

}  // namespace OrvexCore::Game::Meta
