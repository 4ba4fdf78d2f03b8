/*
 * Starts the base countdown when the level's play begins and stops it at finish or fail. When it
 * runs out, RunAd goes through the overlay command if one was injected, or else straight to the
 * interstitial runner. Both paths are wired to raise the running flag and to pass the result to
 * OnAdRun, whose close handler re-arms the countdown, so a long level can show more than one ad.
 */
#include "framework/ads/MidLevelInterstitialRunner.h"

#include "engine/di/Container.h"
#include "framework/ads/AdsController.h"
#include "framework/ads/RunInterstitialWithOverlayScreenCommand.h"
#include "framework/levels/LevelSignals.h"

namespace OrvexCore::Game::Ads {

namespace Signals = Misc::OCSgnl;

void MidLevelInterstitialRunner::Inject(engine::Injector& injector) {
    InterstitialTimeRunner::Inject(injector);
    injector.TryGet(runAdCommand);
}

void MidLevelInterstitialRunner::InitializeInternal(OrvexSignals::SignalHub& hub) {
    const int timeout = adsController->settings().midLevelInterstitialTimeout.value();
    // 0 or less turns the format off for this level: nothing is hooked, so Start is not reached.
    if (timeout <= 0) return;
    OrvexSignals::SignalHub* level = &hub;
    Keep(hub.Get<Signals::LevelSignals::Play>().Once([this, level, timeout](Levels::Level*) {
        Start(static_cast<float>(timeout));
        // Hooked only once play has begun, and kept like the Play hook, so the next Initialize
        // removes whichever of the two did not fire.
        Keep(level->Get<Signals::LevelSignals::Finish>().Once([this](Levels::Level*) { Stop(); }));
        Keep(level->Get<Signals::LevelSignals::Fail>().Once([this](Levels::Level*) { Stop(); }));
    }));
}

void MidLevelInterstitialRunner::RunAd() {
    const std::string& placement = adsController->settings().placementNames.interstitialMidLevel;
    if (runAdCommand) {
        runAdCommand->TryRun(
            placement, [this] { OnAdRunningStarted(); },
            [this](const std::shared_ptr<Models::InterstitialResultModel>& result) { OnAdRun(result); });
        return;
    }
    // Update has already checked that interstitialRunner is set and loaded.
    auto result = adsController->interstitialRunner->TryRun(placement);
    _isInterstitialRunning = true;
    if (result) OnAdRun(result);
}

}  // namespace OrvexCore::Game::Ads
