#pragma once

#include "engine/di/InterfaceList.h"
#include "framework/ads/InterstitialTimeRunner.h"

namespace OrvexCore::Game::Ads {

// An interstitial when the screen stays untouched before the level's play begins; a window on screen
// holds the countdown.
class NoTouchInterstitialRunner : public InterstitialTimeRunner {
public:
    using Interfaces = engine::InterfaceList<NoTouchInterstitialRunner, engine::ITickable>;

protected:
    std::string name() const override { return "No Touch Interstitial"; }
    void InitializeInternal(OrvexSignals::SignalHub& hub) override;
    void UpdateInternal() override;
    bool IsBlock() override { return _isAnyWindowOnScreen; }
    void RunAd() override;

private:
    bool _isAnyWindowOnScreen = false;
};

}  // namespace OrvexCore::Game::Ads
