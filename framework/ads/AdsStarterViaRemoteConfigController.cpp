/*
 * Turns updates of the remote flag into a single Start. Each update lands in TryRun, which starts
 * ads, counts the update or launches FetchAgain to keep asking.
 */
#include "framework/ads/AdsStarterViaRemoteConfigController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::Ads {

AdsStarterViaRemoteConfigController::~AdsStarterViaRemoteConfigController() {
    if (_subscription && _subscription->IsAddedToSignal()) _subscription->Off();
    if (eventProvider) eventProvider->StopRoutine(_fetch);
}

void AdsStarterViaRemoteConfigController::Inject(engine::Injector& injector) {
    AdsStarterController::Inject(injector);
    injector.Get(showAdsRC);
    injector.TryGet(eventProvider);
}

void AdsStarterViaRemoteConfigController::Construct() {
    if (!showAdsRC) return;
    // Subscribed before the fetch, so an update sent during Fetch is not missed.
    _subscription = showAdsRC->onUpdated().On([this] { TryRun(); });
    showAdsRC->Fetch();
}

void AdsStarterViaRemoteConfigController::TryRun() {
    const bool value = showAdsRC->value();
    if (value) {
        // Non-remote updates raise the counter from 0 to 3; the next one passes this test.
        if (showAdsRC->origin() == RemoteConfig::Api::RemoteConfigOrigin::Remote || _triesToGetRemote >= 3) {
            Start();
            // Later updates would call Start again, which only logs an error.
            if (_subscription && _subscription->IsAddedToSignal()) _subscription->Off();
            if (eventProvider) eventProvider->StopRoutine(_fetch);
        } else {
            ++_triesToGetRemote;
        }
    } else if (!_fetchStarted) {
        // Keeps further refusing updates from starting a second routine.
        _fetchStarted = true;
        if (eventProvider)
            _fetch = eventProvider->StartRoutine(FetchAgain());
        else
            engine::Log::Error("AdStarterController has no event provider; showAdsRC is not fetched again.");
    }
    engine::Log::Info(std::string("AdStarterController. showAdsRC: ") + (value ? "True" : "False"));
}

engine::Routine AdsStarterViaRemoteConfigController::FetchAgain() {
    // The loop does not look at the flag: it ends after ten fetches or when TryRun stops the
    // routine.
    while (_triesToGetTrue < 10) {
        co_await engine::WaitForSeconds{10.0f};
        showAdsRC->Fetch();
        ++_triesToGetTrue;
    }
}

}  // namespace OrvexCore::Game::Ads
