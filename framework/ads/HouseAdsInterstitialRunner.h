/*
 * Offers the house interstitials both as the general interstitial interface and as their own type,
 * with getters to look at the running card.
 */
#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/scene/Handle.h"
#include "framework/ads/HouseAdCard.h"
#include "framework/ads/IAdsInterstitialRunner.h"
#include "framework/controllers/CoreController.h"

namespace OrvexCore::Game::Ads {

class HouseAdsProvider;

// Interstitials from the house: a full-screen card that can be closed once its countdown is over.
class HouseAdsInterstitialRunner : public Controllers::CoreController, public IAdsInterstitialRunner {
public:
    using Interfaces = engine::InterfaceList<IAdsInterstitialRunner, HouseAdsInterstitialRunner>;

    void Inject(engine::Injector& injector) override;

    // Also false while a card is up, not only when the template is missing.
    bool IsLoaded() override;
    // Null when not loaded or when no HouseAdCard could be made; neither case sends a signal.
    std::shared_ptr<Models::InterstitialResultModel> TryRun(const std::string& placementName) override;

    bool showing() const { return static_cast<bool>(_card); }
    HouseAdCard* card() const { return _card.get(); }
    // The placement of the last run that got its card up; a failed try leaves it as it was.
    const std::string& lastPlacement() const { return _lastPlacement; }

    HouseAdsProvider* provider = nullptr;

private:
    // Set once a run has its card, emptied by the close click.
    engine::Handle<HouseAdCard> _card;
    std::string _lastPlacement;
};

}  // namespace OrvexCore::Game::Ads
