#pragma once

#include <memory>
#include <string>

#include "framework/ads/InterstitialResultModel.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Ads {

// The host's full-screen ad between moments of play. `onOpen` when it covers the game, `onClose` when it
// is gone; TryRun gives none when it could not start.
class IAdsInterstitialRunner {
public:
    virtual ~IAdsInterstitialRunner() = default;
    OrvexSignals::TheSignal<> onRun, onOpen, onClose, onLoadFail, onClick;
    virtual bool IsLoaded() = 0;
    virtual std::shared_ptr<Models::InterstitialResultModel> TryRun(const std::string& placementName) = 0;
};

}  // namespace OrvexCore::Game::Ads
