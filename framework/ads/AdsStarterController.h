#pragma once

#include <vector>

#include "framework/ads/IAdsStarter.h"
#include "framework/controllers/CoreController.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Ads {

// Starts ads once: every bound ads starter in order, then `onStart`. Nothing ad-related runs before.
class AdsStarterController : public Controllers::CoreController {
public:
    void Inject(engine::Injector& injector) override;
    void Start();

    std::vector<IAdsStarter*> adStarters;
    OrvexSignals::TheSignal<> onStart;
    bool isStarted = false;

protected:
    AdsStarterController() = default;
};

}  // namespace OrvexCore::Game::Ads
