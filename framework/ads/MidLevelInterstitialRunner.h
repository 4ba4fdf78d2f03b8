#pragma once

#include "engine/di/InterfaceList.h"
#include "framework/ads/InterstitialTimeRunner.h"

namespace OrvexCore::Game::Ads {

class RunInterstitialWithOverlayScreenCommand;

// An interstitial after a stretch of play inside a level, from its play to its finish or fail.
class MidLevelInterstitialRunner : public InterstitialTimeRunner {
public:
    using Interfaces = engine::InterfaceList<MidLevelInterstitialRunner, engine::ITickable>;

    void Inject(engine::Injector& injector) override;

    RunInterstitialWithOverlayScreenCommand* runAdCommand = nullptr;

protected:
    std::string name() const override { return "Mid Level Interstitial"; }
    void InitializeInternal(OrvexSignals::SignalHub& hub) override;
    void RunAd() override;
};

}  // namespace OrvexCore::Game::Ads
