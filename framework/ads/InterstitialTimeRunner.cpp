/*
 * Drives a countdown frame by frame and calls RunAd when it runs out. Initialize takes a level's
 * signals, drops those of the level before and lets the subclass decide when to Start; Tick then
 * runs Update until Stop. While an ad runs, _isInterstitialRunning holds the countdown, and the
 * ad's close re-arms it through OnAdRun. The start of a rewarded video resets the countdown too.
 */
#include "framework/ads/InterstitialTimeRunner.h"

#include <cstdio>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/ads/AdsController.h"

namespace OrvexCore::Game::Ads {

// The callbacks capture this, so they must be off before the object is gone.
InterstitialTimeRunner::~InterstitialTimeRunner() {
    for (auto& subscription : _levelSubscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
    if (_rvRun && _rvRun->IsAddedToSignal()) _rvRun->Off();
}

void InterstitialTimeRunner::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(adsController);
    injector.TryGet(rvRunner);
    _engine = injector.container().engine();
}

void InterstitialTimeRunner::Log(const std::string& message) const {
    engine::Log::Info("<color=#FFE04B>[" + name() + "]</color> " + message);
}

void InterstitialTimeRunner::Initialize(OrvexSignals::SignalHub& hub) {
    Stop();
    // What the previous level's signals held goes with that level.
    for (auto& subscription : _levelSubscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
    _levelSubscriptions.clear();
    InitializeInternal(hub);
    // Subscribed once and kept out of the level list, so it lasts from level to level.
    if (rvRunner && !_rvRun) _rvRun = rvRunner->onRun.On([this] { Reset(); });
}

void InterstitialTimeRunner::Start(float timeout) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(timeout));
    Log(std::string("Start. Timeout ") + text);
    _timeout = _countdown = timeout;
    _running = true;
}

void InterstitialTimeRunner::Stop() {
    if (!_running) return;
    Log("Stopped");
    _running = false;
}

// _running is left alone: a stopped runner stays stopped.
void InterstitialTimeRunner::Reset() {
    _isInterstitialRunning = false;
    _countdown = _timeout;
}

void InterstitialTimeRunner::Tick() {
    if (_running) Update();
}

void InterstitialTimeRunner::Update() {
    if (_paused) return;
    // Comes before the hold check, so a subclass can clear _isInterstitialRunning even in a frame
    // where the countdown is held.
    UpdateInternal();
    if (_isInterstitialRunning || IsBlock()) return;
    // With a timeout of 30 and frames of 0.5 seconds, the countdown reaches 0 on the 60th frame.
    // Without an engine it stands still.
    _countdown -= _engine ? _engine->time().deltaTime() : 0.0f;
    if (_countdown > 0.0f) return;
    if (adsController->IsEnoughTimePassedToRunInterstitial()) {
        if (adsController->interstitialRunner && adsController->interstitialRunner->IsLoaded()) {
            RunAd();
        } else {
            Log("Is not loaded");
            // Tries again in a second, rather than on the next frame or after the full timeout.
            _countdown = 1.0f;
        }
    } else {
        Log("Not enough time has passed between interstitials");
        // Waits for the time the controller gives instead of the full timeout.
        _countdown = adsController->GetTimeToRunInterstitial();
    }
}

void InterstitialTimeRunner::OnAdRun(const std::shared_ptr<Models::InterstitialResultModel>& result) {
    if (!result) return;
    result->onClose.Once([this] {
        _isInterstitialRunning = false;
        _countdown = _timeout;
        adsController->ResetInterstitialTimestamp();
    });
}

}  // namespace OrvexCore::Game::Ads
