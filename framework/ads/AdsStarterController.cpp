/*
 * Runs the injected starters at most once and then tells listeners that ads are on.
 */
#include "framework/ads/AdsStarterController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::Ads {

void AdsStarterController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.GetAll(adStarters);
}

void AdsStarterController::Start() {
    if (isStarted) {
        engine::Log::Error("You should call AdStarter.Start once.");
        return;
    }
    // Set before the starters run, so a nested Start is refused and listeners already see ads as
    // started.
    isStarted = true;
    for (IAdsStarter* starter : adStarters) starter->Start();
    onStart.Dispatch();
    engine::Log::Info("Ads started!");
}

}  // namespace OrvexCore::Game::Ads
