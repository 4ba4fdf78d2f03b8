/*
 * Keeps at most one banner instance, made through the provider and tracked in _banner. Load makes
 * it hidden, Show and Hide toggle it, and Destroy gives it back so that a later Load can make a
 * new one. Show and Hide do nothing until a Load has succeeded.
 */
#include "framework/ads/HouseAdsBannerRunner.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/HouseAdsProvider.h"

namespace OrvexCore::Game::Ads {

HouseAdsBannerRunner::~HouseAdsBannerRunner() {
    Destroy();
}

void HouseAdsBannerRunner::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(provider);
}

void HouseAdsBannerRunner::Request() {
    Load();
    Show();
}

void HouseAdsBannerRunner::Load() {
    // With a banner already made no signal is sent here, and Request goes straight on to show it.
    if (_banner || !provider) return;
    engine::GameObject* object = provider->Show(provider->settings().bannerTemplate);
    _banner = object ? object->GetComponent<HouseAdBanner>() : nullptr;
    if (!_banner) {
        if (object) provider->Close(object);
        onLoadFail.Dispatch();
        return;
    }
    // The provider hands the object over active, so it is switched off until Show.
    _banner->gameObject().SetActive(false);
    onLoad.Dispatch();
}

void HouseAdsBannerRunner::Show() {
    if (!_banner) return;
    _banner->gameObject().SetActive(true);
    onShow.Dispatch();
}

void HouseAdsBannerRunner::Hide() {
    if (!_banner) return;
    _banner->gameObject().SetActive(false);
    onHide.Dispatch();
}

void HouseAdsBannerRunner::Destroy() {
    if (_banner && provider) provider->Close(&_banner->gameObject());
    _banner = nullptr;
}

}  // namespace OrvexCore::Game::Ads
