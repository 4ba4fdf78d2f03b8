/*
 * Offers a rewarded card while its template exists, no card is up and the registered conditions
 * hold. TryRun shows the card and hooks two events: the end of the countdown marks the result as
 * earned and sends the reward, the close click destroys the card and frees the runner. Changing
 * the conditions, opening and closing all end in AnnounceAvailability, which tells listeners only
 * when the outcome differs from the last one told.
 */
#include "framework/ads/HouseAdsRVRunner.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "framework/ads/HouseAdsProvider.h"

namespace OrvexCore::Game::Ads {

void HouseAdsRVRunner::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(provider);
}

void HouseAdsRVRunner::AddConditionOfAvailability(ConditionId id, Condition condition) {
    // An empty function is not stored, as IsAvailable would throw on calling it. A known id gets
    // its condition replaced.
    if (condition) _conditions[id] = std::move(condition);
    AnnounceAvailability();
}

void HouseAdsRVRunner::RemoveConditionOfAvailability(ConditionId id) {
    _conditions.erase(id);
    AnnounceAvailability();
}

// Nothing is loaded here; the new check picks up a condition whose outcome has changed since the
// last one.
void HouseAdsRVRunner::TryPreload() {
    AnnounceAvailability();
}

bool HouseAdsRVRunner::IsAvailable() {
    if (!provider || _card || !provider->HasTemplate(provider->settings().rewardedTemplate)) return false;
    for (const auto& [id, condition] : _conditions)
        if (!condition()) return false;
    return true;
}

// _announced starts at -1, so the first call reports whatever it finds. A run then goes from 1 to
// 0 when the card opens and back to 1 after the close; a repeated 1 is silent.
void HouseAdsRVRunner::AnnounceAvailability() {
    const int now = IsAvailable() ? 1 : 0;
    if (now == _announced) return;
    _announced = now;
    onAvailabilityChange.Dispatch(now == 1);
}

std::shared_ptr<Models::RVResultModel> HouseAdsRVRunner::TryRun(const std::string& placementName) {
    // Null comes without onFail here; that signal is for a card that could not be made.
    if (!IsAvailable()) {
        engine::Log::Warning("House rewarded video '" + placementName + "' is not available.");
        return nullptr;
    }
    engine::GameObject* object = provider->Show(provider->settings().rewardedTemplate);
    HouseAdCard* card = object ? object->GetComponent<HouseAdCard>() : nullptr;
    if (!card) {
        if (object) provider->Close(object);
        engine::Log::Error("House rewarded template makes no HouseAdCard.");
        onFail.Dispatch();
        return nullptr;
    }
    _card = card;
    _lastPlacement = placementName;
    auto result = std::make_shared<Models::RVResultModel>();
    onRun.Dispatch();
    result->onRun.Dispatch();
    // Taken at the start, so a settings change during the video does not alter the payout.
    const int amount = provider->settings().rewardAmount;
    card->onCountdownEnd.Once([this, result, amount] {
        // Filled in before the signals, so that onEarn listeners can read the result.
        result->isEarn = true;
        result->earnAmount = amount;
        result->onEarn.Dispatch();
        onEarn.Dispatch(amount);
    });
    card->onCloseClick.Once([this, result] {
        provider->Close(_card ? &_card->gameObject() : nullptr);
        // Has to be empty before AnnounceAvailability, or IsAvailable would still answer false.
        _card = nullptr;
        result->onClose.Dispatch();
        onClose.Dispatch();
        AnnounceAvailability();
    });
    card->Begin(provider->settings().rewardedSeconds, false);
    onOpen.Dispatch();
    result->onOpen.Dispatch();
    AnnounceAvailability();
    return result;
}

}  // namespace OrvexCore::Game::Ads
