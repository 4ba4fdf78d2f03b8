/*
 * Decides when each kind of ad may run and turns runner and level signals into pauses, timestamps
 * and interstitials. Construct hooks the ads start and the level run; Initialize then wires the
 * runners once, and Start subscribes to the end signals of each new level. Those signals lead to
 * TryShowInterstitialLevelEnd, which checks the interval before it pauses the game and runs an ad.
 * Collaborators are optional, so they are tested for null before use.
 */
#include "framework/ads/AdsController.h"

#include <algorithm>
#include <cstdio>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/AdsStarterController.h"
#include "framework/ads/MidLevelInterstitialRunner.h"
#include "framework/ads/NoTouchInterstitialRunner.h"
#include "framework/controllers/PauseController.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Ads {

namespace Signals = Misc::OCSgnl;

// Dispose leaves the subscriptions to the starter and the level manager in place, and their
// callbacks capture this, so they are dropped here.
AdsController::~AdsController() {
    Dispose();
    Off(_ownSubscriptions);
}

void AdsController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.TryGet(bannerRunner);
    injector.TryGet(interstitialRunner);
    injector.TryGet(rvRunner);
    injector.TryGet(inPlayRunner);
    injector.TryGet(dataTrackingProvider);
    injector.TryGet(levelManager);
    injector.TryGet(pauseController);
    injector.TryGet(adsStarterController);
    injector.TryGet(_settings);
    _container = &injector.container();
    _engine = _container->engine();
}

void AdsController::Construct() {
    if (adsStarted())
        Initialize();
    else if (adsStarterController)
        _ownSubscriptions.push_back(adsStarterController->onStart.On([this] { Initialize(); }));
    if (levelManager) {
        _ownSubscriptions.push_back(
            levelManager->onLevelRun.On([this](Levels::Level* level) { OnLevelRun(level); }));
        // The saved number counts from zero: a stored 4 gives level 5, which is what the "starts
        // from level" settings are compared with.
        _currLevel = levelManager->levelNumSaveProperty->value() + 1;
    }
}

bool AdsController::adsStarted() const {
    return adsStarterController && adsStarterController->isStarted;
}

float AdsController::now() const {
    return _engine ? static_cast<float>(_engine->time().time()) : 0.0f;
}

void AdsController::Initialize() {
    // A second call would add every runner callback twice, and an ads start that arrives after
    // Dispose must not wire anything.
    if (_initialized || _disposed) return;
    _initialized = true;
    const AdsSettings& s = settings();
    if (bannerRunner && _currLevel >= s.bannerStartsFromLevel.value()) bannerRunner->Request();
    if (rvRunner) {
        // Passing this as the owner lets Dispose remove the condition again.
        rvRunner->AddConditionOfAvailability(this, [this] { return IsRewardedAllowedInLevel(); });
        // An earned reward restarts the interstitial interval too, so an interstitial does not
        // follow straight after a rewarded video.
        _runnerSubscriptions.push_back(rvRunner->onEarn.On([this](int) { ResetInterstitialTimestamp(); }));
        _runnerSubscriptions.push_back(rvRunner->onOpen.On([this] { RequestGamePause(); }));
        _runnerSubscriptions.push_back(rvRunner->onClose.On([this] { RequestGameResume(); }));
        // Failure releases the pause as well as closing does, so a video that opened and then
        // failed does not leave the game paused.
        _runnerSubscriptions.push_back(rvRunner->onFail.On([this] { RequestGameResume(); }));
    }
    if (interstitialRunner) {
        _runnerSubscriptions.push_back(interstitialRunner->onOpen.On([this] { RequestGamePause(); }));
        _runnerSubscriptions.push_back(interstitialRunner->onClose.On([this] {
            RequestGameResume();
            ResetInterstitialTimestamp();
        }));
    }
    if (inPlayRunner && IsDataTrackingAllowed()) inPlayRunner->Initialize();
    // A level that ran before ads started gets its start now, when it was waiting for its Ready.
    if (levelManager && levelManager->level && levelManager->level->started() && !_startedLevel)
        Start(levelManager->level.get());
}

void AdsController::OnLevelRun(Levels::Level* level) {
    if (!level) return;
    if (_initialized) return Start(level);
    if (!level->hub) return;
    // The handle lets the callback notice that the level has gone before Ready arrives.
    engine::Handle<Levels::Level> handle(level);
    _ownSubscriptions.push_back(
        level->hub->Get<Signals::LevelSignals::Ready>().Once([this, handle](Levels::Level*) {
            // If ads have not started by Ready, this does nothing, and Initialize later picks up
            // the level if it has already started.
            if (handle && _initialized) Start(handle.get());
        }));
}

void AdsController::Start(Levels::Level* level) {
    // The same level can arrive both from the level run and from Initialize; subscribing twice
    // would run the end-of-level attempt twice.
    if (!level || level == _startedLevel || !level->hub) return;
    _startedLevel = level;
    const AdsSettings& s = settings();
    OrvexSignals::SignalHub& hub = *level->hub;
    // Below this level neither the end-of-level signals nor the timed runners are set up. The test
    // is inclusive, so a setting of 3 takes effect on level 3.
    if (interstitialRunner && _currLevel >= s.interstitialStartsFromLevel.value()) {
        auto show = [this](Levels::Level* ended) { TryShowInterstitialLevelEnd(ended); };
        if (s.interstitialLevelEndAppearance.value() ==
            Settings::InterstitialLevelEndAppearance::AtLevelSwitch) {
            hub.Get<Signals::LevelSignals::Next>().Once(show);
            hub.Get<Signals::LevelSignals::Restart>().Once(show);
        } else {
            hub.Get<Signals::LevelSignals::Win>().Once(show);
            hub.Get<Signals::LevelSignals::Fail>().Once(show);
        }
        // The timed runners take this controller, so they are looked up when first needed.
        if (!noTouchInterstitialRunner && _container)
            noTouchInterstitialRunner = _container->TryResolve<NoTouchInterstitialRunner>();
        if (!midLevelInterstitialRunner && _container)
            midLevelInterstitialRunner = _container->TryResolve<MidLevelInterstitialRunner>();
        // The runners are kept between levels, but each level brings its own hub, so they are
        // initialized again for every level that gets here.
        if (noTouchInterstitialRunner) noTouchInterstitialRunner->Initialize(hub);
        if (midLevelInterstitialRunner) midLevelInterstitialRunner->Initialize(hub);
    }
    if (rvRunner) rvRunner->TryPreload();
    if (IsDataTrackingAllowed() && inPlayRunner) {
        std::vector<InPlaySpot*> spots;
        for (InPlaySpot* spot : level->gameObject().GetComponentsInChildren<InPlaySpot>(false))
            if (spot->isActiveAndEnabled()) spots.push_back(spot);
        engine::Log::Info("InPlay Spots: " + std::to_string(spots.size()));
        inPlayRunner->Run(spots);
    }
}

bool AdsController::IsEnoughTimePassedToRunInterstitial() const {
    // The comparison is strict: with an interval of 30 and a timestamp of 100, time 130 is still
    // too early. The timestamp begins at 0, so the first interstitial also waits a full interval
    // from the engine's start.
    return now() - _interstitialShowTimestamp > static_cast<float>(settings().interstitialInterval.value());
}

// With a timestamp of 100 and an interval of 30, time 110 gives 20 seconds; from 130 on the result
// is clamped to 0.
float AdsController::GetTimeToRunInterstitial() const {
    return std::max(
        _interstitialShowTimestamp + static_cast<float>(settings().interstitialInterval.value()) - now(),
        0.0f);
}

void AdsController::ResetInterstitialTimestamp() {
    _interstitialShowTimestamp = now();
}

void AdsController::TryShowInterstitialLevelEnd(Levels::Level* level) {
    if (!interstitialRunner) {
        engine::Log::Error("Bind IAdsInterstitialRunner before running interstitial ad.");
        return;
    }
    // Restart can fire in the middle of a level; only a completed level leads to an ad.
    if (!level || !level->completed()) return;
    if (!IsEnoughTimePassedToRunInterstitial()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(GetTimeToRunInterstitial()));
        engine::Log::Info(std::string("Isn't the time to run interstitial. Time to next run ") + seconds +
                          " sec");
        return;
    }
    const auto& names = settings().placementNames;
    const std::string& placement = level->won() ? names.interstitialLevelWin : names.interstitialLevelFail;
    // When no ad is loaded, the game is not paused and the timestamp stays as it was, so the next
    // level end can try again at once.
    if (adsStarted() && interstitialRunner->IsLoaded()) {
        RequestGamePause();
        interstitialRunner->TryRun(placement);
        // The interval restarts here and once more when the ad closes, so it is finally counted
        // from the close.
        ResetInterstitialTimestamp();
    }
}

void AdsController::RequestGamePause() {
    // The controller itself identifies the pause, so RequestGameResume must pass the same pointer
    // to release it.
    if (pauseController) pauseController->Pause(this);
}

void AdsController::RequestGameResume() {
    if (!pauseController) return;
    // Without an engine there is nothing to delay the call, so the pause is released immediately.
    if (!_engine) return pauseController->Resume(this);
    // The delayed call can outlive this controller. The weak pointer expires when _alive is
    // destroyed, and it is tested before any member is touched.
    std::weak_ptr<int> alive = _alive;
    // SetUpdate(true) makes the delay ignore the time scale; on scaled time it could never elapse
    // while the game stands still.
    _engine->tweens()
        .DelayedCall(0.2f,
                     [this, alive] {
                         if (!alive.expired() && pauseController) pauseController->Resume(this);
                     })
        .SetUpdate(true);
}

bool AdsController::IsRewardedAllowedInLevel() const {
    return _currLevel >= settings().rewardedVideoStartsFromLevel.value();
}

bool AdsController::IsDataTrackingAllowed() const {
    // Without a provider tracking counts as allowed; with one, both the advertising and the
    // analytics flags must be on.
    if (!dataTrackingProvider) return true;
    return dataTrackingProvider->IsAdvertisingTrackingEnabled() &&
           dataTrackingProvider->IsAnalyticsTrackingEnabled();
}

// May run twice, from the container and from the destructor. The condition is removed only if
// Initialize ran, since that is where it is added.
void AdsController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (rvRunner && _initialized) rvRunner->RemoveConditionOfAvailability(this);
    Off(_runnerSubscriptions);
}

void AdsController::Off(std::vector<Subscription>& subscriptions) {
    // A subscription may already have left its signal, so only those still attached are taken off.
    for (auto& subscription : subscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
    subscriptions.clear();
}

}  // namespace OrvexCore::Game::Ads
