#include "game/places/BuyZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerAnimator.h"
#include "game/characters/PlayerMovement.h"
#include "game/economy/Balance.h"
#include "game/places/Place.h"
#include "game/places/Shaker.h"

namespace hotel {

namespace {

// Prices are floats and may exceed any int; the label shows the whole amount still to pay, never below 0.
std::string WholeAmountLeft(float price, float paid) {
    const double left = static_cast<double>(price) - static_cast<double>(paid);
    if (!(left > 0.0)) return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.0f",
                  std::trunc(std::min(left, double{std::numeric_limits<float>::max()})));
    return text;
}

// The place record keeps a 32-bit whole number.
int StoredProgress(float progress) {
    constexpr float largest = 2147483520.0f;  // the largest float below 2^31
    if (!(progress > 0.0f)) return 0;
    return static_cast<int>(std::min(progress, largest));
}

}  // namespace

void BuyZone::SetCurrentProgress(float value) {
    _currentProgress = value;
    if (_priceText && _place) _priceText->SetText(WholeAmountLeft(_place->Price(), value));
}

float BuyZone::CoinsPerSecond() const {
    return _place ? _place->Price() / _timeForBuy : 0.0f;
}

void BuyZone::UpdateProgress() {
    SetCurrentProgress(_place ? static_cast<float>(_place->GetSave().BuyProgress) : 0.0f);
}

// Paying into a place that is already owned would only lose the money.
bool BuyZone::CanInteract(Player& player) {
    const hotel::Balance* balance = player.Balance();
    return balance && balance->Amount() > 0.0f && _place && !_place->IsBought();
}

void BuyZone::Start() {
    if (_zoneBorderImage) _startScale = _zoneBorderImage->transform().localScale();
    if (!_place) engine::Log::Error("BuyZone '" + name() + "' has no place to sell; it takes no money");
    if (!(_timeForBuy > 0.0f)) {
        engine::Log::Error("BuyZone '" + name() + "' has a time for buy of " + std::to_string(_timeForBuy) +
                           " s; it pays over 1.5 s instead");
        _timeForBuy = 1.5f;
    }
    UpdateProgress();
}

void BuyZone::OnInteract(Player& player) {
    StartRoutine(Buying(&player));
}

void BuyZone::OnPlayerEnter(Player&) {
    if (!_zoneBorderImage) return;
    engine().tweens().Scale(_zoneBorderImage->transform(),
                            engine::Vector3::Scale(_startScale, _scaleMultiplayer), _animationDuration);
}

void BuyZone::OnPlayerExit(Player& player) {
    if (_zoneBorderImage)
        engine().tweens().Scale(_zoneBorderImage->transform(), _startScale, _animationDuration);
    StopPaying(player);
    if (_place) _place->Save(StoredProgress(_currentProgress));
    UpdateProgress();
    for (BuyZone* linked : _linkedZones)
        if (linked) linked->UpdateProgress();
}

engine::Routine BuyZone::Buying(engine::Handle<Player> player) {
    co_await engine::WaitForSeconds{_buyingStartDelay};
    while (true) {
        if (!IsInside(player.get())) co_return;
        const hotel::Balance* balance = player->Balance();
        if (!balance || balance->Amount() < 1.0f) {
            StopPaying(*player);
            co_return;
        }
        co_await engine::NextFrame{};
        // The worker may have left during that frame, after the exit saved the progress.
        if (!IsInside(player.get())) co_return;
        const PlayerMovement* movement = player->Movement();
        if (movement && movement->IsMoving()) continue;
        PaymentStep(*player);
        if (_currentProgress >= _place->Price()) {
            _place->Buy();
            StopPaying(*player);
            gameObject().SetActive(false);
            co_return;
        }
    }
}

bool BuyZone::IsInside(const Player* player) const {
    return player && IsCharacterInside() && InteractableCharacter() == player;
}

void BuyZone::PaymentStep(Player& player) {
    if (PlayerAnimator* animator = player.Animator())
        animator->PayMoney(_moneyPayPoint ? *_moneyPayPoint : transform());
    _currentWastedMoney += CoinsPerSecond() * engine().time().deltaTime();
    if (_shaker) _shaker->Shake();
    if (_currentWastedMoney < 1.0f) return;
    const float whole = std::floor(_currentWastedMoney);
    _currentWastedMoney -= whole;
    // Whole units only, and never more than the worker holds or the place still needs: the last frame of a
    // payment must neither conjure money into the place nor take more than its price.
    hotel::Balance* balance = player.Balance();
    const float price = _place->Price();
    const float stillNeeded = std::ceil(std::max(0.0f, price - _currentProgress));
    const float paid = std::min({whole, std::floor(balance->Amount()), stillNeeded});
    if (paid <= 0.0f) return;
    balance->Spend(paid);
    SetCurrentProgress(std::clamp(_currentProgress + paid, 0.0f, price));
    // The balance was saved as it fell; the place's progress is saved with it, so quitting while paying
    // loses nothing (leaving the zone saves it too, as before).
    _place->Save(StoredProgress(_currentProgress));
}

void BuyZone::StopPaying(Player& player) {
    if (PlayerAnimator* animator = player.Animator()) animator->StopPayMoney();
}

}  // namespace hotel
