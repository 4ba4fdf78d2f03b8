#pragma once

#include <memory>

#include "engine/di/InterfaceList.h"
#include "engine/scene/Handle.h"
#include "framework/ads/HouseAdConsentCard.h"
#include "framework/ads/IAdsStarter.h"
#include "framework/ads/IUserDataTrackingProvider.h"
#include "framework/controllers/CoreController.h"
#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::Ads {

class HouseAdsProvider;

// The consent step of the house ads: asked once when ads start, the answer kept under
// "HouseAdsConsent" (0 not asked yet, 1 allowed, 2 refused). Tracking is on only when allowed; the house
// ads themselves use no data, so they run either way.
class HouseAdsConsent : public Controllers::CoreController,
                        public IAdsStarter,
                        public IUserDataTrackingProvider {
public:
    enum Answer : int { NotAsked = 0, Allowed = 1, Refused = 2 };
    using Interfaces = engine::InterfaceList<IAdsStarter, IUserDataTrackingProvider, HouseAdsConsent>;

    void Inject(engine::Injector& injector) override;

    void Start() override;
    bool IsAnalyticsTrackingEnabled() override { return answer() == Allowed; }
    bool IsAdvertisingTrackingEnabled() override { return answer() == Allowed; }

    Answer answer();
    void SetAnswer(bool allowed);
    bool asking() const { return static_cast<bool>(_card); }
    HouseAdConsentCard* card() const { return _card.get(); }

    HouseAdsProvider* provider = nullptr;

private:
    std::unique_ptr<SaveProperties::TheSaveProperty<int>> _saved;
    engine::Handle<HouseAdConsentCard> _card;
};

}  // namespace OrvexCore::Game::Ads
