/*
 * Asks the player for consent through a card and keeps the answer as an int in the save store.
 * Start shows the card only while no valid answer is saved; the card's answer goes to SetAnswer,
 * and then the card is closed. The tracking getters read the saved value through answer(), so
 * there is no second copy to keep in step.
 */
#include "framework/ads/HouseAdsConsent.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/save/SaveStore.h"
#include "framework/ads/HouseAdsProvider.h"

namespace OrvexCore::Game::Ads {

void HouseAdsConsent::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(provider);
    engine::SaveStore* store = nullptr;
    injector.Get(store);
    if (store)
        _saved = std::make_unique<SaveProperties::TheSaveProperty<int>>(*store, "HouseAdsConsent", NotAsked);
}

// Only 1 and 2 count as answers. A saved 7, say, is logged and comes back as NotAsked, so Start
// asks again and tracking stays off meanwhile.
HouseAdsConsent::Answer HouseAdsConsent::answer() {
    const int saved = _saved ? _saved->value() : NotAsked;
    if (saved == Allowed || saved == Refused) return static_cast<Answer>(saved);
    if (saved != NotAsked)
        engine::Log::Error("Saved house ads consent " + std::to_string(saved) +
                           " is unknown; it is asked again.");
    return NotAsked;
}

// Without a save store the answer is only logged, and answer() goes on giving NotAsked.
void HouseAdsConsent::SetAnswer(bool allowed) {
    if (_saved) _saved->SetValue(allowed ? Allowed : Refused);
    engine::Log::Info(std::string("House ads consent: ") + (allowed ? "allowed" : "refused"));
}

void HouseAdsConsent::Start() {
    // The _card test keeps a second Start from putting up another card while one is waiting.
    if (answer() != NotAsked || _card || !provider) return;
    engine::GameObject* object = provider->Show(provider->settings().consentTemplate);
    _card = object ? object->GetComponent<HouseAdConsentCard>() : nullptr;
    if (!_card) {
        if (object) provider->Close(object);
        return;
    }
    _card->onAnswer.Once([this](bool allowed) {
        SetAnswer(allowed);
        if (_card) provider->Close(&_card->gameObject());
        _card = nullptr;
    });
}

}  // namespace OrvexCore::Game::Ads
