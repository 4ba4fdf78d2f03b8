#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "framework/ads/AdsStarterController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/remote/Values/ShowAdsRC.h"

namespace OrvexCore::Game::Ads {

// Starts ads once the remote flag allows them: at once for a value fetched from the service, on the
// fourth update for a cached or default one; a refusing flag is fetched again every 10 s, 10 times.
class AdsStarterViaRemoteConfigController : public AdsStarterController {
public:
    using Interfaces = engine::InterfaceList<AdsStarterController>;

    ~AdsStarterViaRemoteConfigController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    RemoteConfig::Values::ShowAdsRC* showAdsRC = nullptr;
    // The component the repeated fetches run on.
    engine::Handle<Behaviours::SceneEventProvider> eventProvider;

private:
    void TryRun();
    engine::Routine FetchAgain();

    int _triesToGetRemote = 0;
    int _triesToGetTrue = 0;
    bool _fetchStarted = false;
    engine::RoutineHandle _fetch;
    OrvexSignals::ABaseSignal<OrvexSignals::Delegate<>>::CallbackPtr _subscription;
};

}  // namespace OrvexCore::Game::Ads
