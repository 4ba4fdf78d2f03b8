/*
 * Runs one full-screen house card at a time and reports it twice: through the runner's own signals
 * and through the result handed to the caller. TryRun shows the card, hooks its close click and
 * starts the countdown; the close click destroys the card, frees the runner and sends onClose.
 * _card is the busy mark, so IsLoaded is false in between.
 */
#include "framework/ads/HouseAdsInterstitialRunner.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "framework/ads/HouseAdsProvider.h"

namespace OrvexCore::Game::Ads {

void HouseAdsInterstitialRunner::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(provider);
}

bool HouseAdsInterstitialRunner::IsLoaded() {
    return provider && !_card && provider->HasTemplate(provider->settings().interstitialTemplate);
}

std::shared_ptr<Models::InterstitialResultModel> HouseAdsInterstitialRunner::TryRun(
    const std::string& placementName) {
    if (!IsLoaded()) return nullptr;
    engine::GameObject* object = provider->Show(provider->settings().interstitialTemplate);
    HouseAdCard* card = object ? object->GetComponent<HouseAdCard>() : nullptr;
    if (!card) {
        if (object) provider->Close(object);
        engine::Log::Error("House interstitial template makes no HouseAdCard.");
        return nullptr;
    }
    _card = card;
    _lastPlacement = placementName;
    auto result = std::make_shared<Models::InterstitialResultModel>();
    onRun.Dispatch();
    result->onRun.Dispatch();
    // Hooked before Begin, so the handler is in place when the card starts. It shares ownership of
    // the result, which therefore lives on even if the caller drops it.
    card->onCloseClick.Once([this, result] {
        provider->Close(_card ? &_card->gameObject() : nullptr);
        // Cleared before the onClose signals, so a listener that runs the next ad finds the runner
        // free.
        _card = nullptr;
        result->onClose.Dispatch();
        onClose.Dispatch();
    });
    card->Begin(provider->settings().interstitialSeconds, true);
    onOpen.Dispatch();
    result->onOpen.Dispatch();
    return result;
}

}  // namespace OrvexCore::Game::Ads
