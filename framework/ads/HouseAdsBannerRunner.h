#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/scene/Handle.h"
#include "framework/ads/HouseAdBanner.h"
#include "framework/ads/IAdsBannerRunner.h"
#include "framework/controllers/CoreController.h"

namespace OrvexCore::Game::Ads {

class HouseAdsProvider;

// The house banner: a strip at the bottom of the screen, made when it is requested.
class HouseAdsBannerRunner : public Controllers::CoreController, public IAdsBannerRunner {
public:
    using Interfaces = engine::InterfaceList<IAdsBannerRunner, HouseAdsBannerRunner>;

    ~HouseAdsBannerRunner() override;
    void Inject(engine::Injector& injector) override;

    void Request() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool shown() const { return _banner && _banner->gameObject().activeSelf(); }

    HouseAdsProvider* provider = nullptr;

private:
    engine::Handle<HouseAdBanner> _banner;
};

}  // namespace OrvexCore::Game::Ads
