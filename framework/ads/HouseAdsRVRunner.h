#pragma once

#include <map>

#include "engine/di/InterfaceList.h"
#include "engine/scene/Handle.h"
#include "framework/ads/HouseAdCard.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/controllers/CoreController.h"

namespace OrvexCore::Game::Ads {

class HouseAdsProvider;

// Rewarded videos from the house: a card whose countdown pays out only when it runs to its end; closing
// it before then gives nothing.
class HouseAdsRVRunner : public Controllers::CoreController, public IAdsRVRunner {
public:
    using Interfaces = engine::InterfaceList<IAdsRVRunner, HouseAdsRVRunner>;

    void Inject(engine::Injector& injector) override;

    void AddConditionOfAvailability(ConditionId id, Condition condition) override;
    void RemoveConditionOfAvailability(ConditionId id) override;
    void TryPreload() override;
    bool IsAvailable() override;
    std::shared_ptr<Models::RVResultModel> TryRun(const std::string& placementName) override;

    bool showing() const { return static_cast<bool>(_card); }
    HouseAdCard* card() const { return _card.get(); }
    const std::string& lastPlacement() const { return _lastPlacement; }

    HouseAdsProvider* provider = nullptr;

private:
    void AnnounceAvailability();

    std::map<ConditionId, Condition> _conditions;
    engine::Handle<HouseAdCard> _card;
    std::string _lastPlacement;
    int _announced = -1;
};

}  // namespace OrvexCore::Game::Ads
