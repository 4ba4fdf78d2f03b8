/*
 * Keeps the player's money as a whole, finite amount of 0 or more. Start loads it and subscribes
 * to the EarnMoney signal, which leads to Earn; Earn and Spend round through Whole, then
 * BalanceChanged saves and announces the result.
 */
#include "game/economy/Balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveId.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/places/IBuyable.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

namespace {

constexpr float LargestMoney = std::numeric_limits<float>::max();

// Rounds up after clamping, so 10 less 2.5 becomes 8, and 3 less 5 becomes 0. Working in double
// keeps the sum of two large floats from overflowing before the clamp.
float Whole(double amount) {
    return static_cast<float>(std::ceil(std::clamp(amount, 0.0, double{LargestMoney})));
}

bool IsUsableAmount(float amount) {
    return std::isfinite(amount) && amount >= 0.0f;
}

}  // namespace

void Balance::Inject(engine::Injector& injector) {
    injector.Get(_signalHub);
}

void Balance::Start() {
    const std::string key(SaveId::Balance);
    const float stored =
        engine().saves().Load<float>(key, 0.0f, IsUsableAmount, "is not a finite amount of 0 or more");
    _amount = Whole(stored);
    Changed.Invoke();
    // The flag keeps a repeated Start from subscribing twice, which would count each earning
    // double.
    if (_signalHub && !_subscribed) {
        _subscribed = true;
        _signalHub->Get<Signals::EarnMoney>().On(*this, [this](float amount) { Earn(amount); });
    }
}

void Balance::Earn(float amount) {
    if (!IsUsableAmount(amount)) return;
    _amount = Whole(double{_amount} + amount);
    BalanceChanged();
}

void Balance::Spend(float amount) {
    if (!IsUsableAmount(amount)) return;
    _amount = Whole(double{_amount} - amount);
    BalanceChanged();
}

bool Balance::CanBuy(const IBuyable& item) const {
    const float price = item.Price();
    // An exact match is enough; an infinite or NaN price is refused.
    return std::isfinite(price) && _amount >= price;
}

void Balance::ShowEarnAnimation(float earnAmount) {
    if (!_earnedMoneyViewTemplate) {
        engine::Log::Error("Balance '" + name() + "' has no earned-money label template");
        return;
    }
    engine::GameObject* label = engine().Instantiate(*_earnedMoneyViewTemplate, _earnedMoneyViewParent);
    if (!label) return;
    if (auto* text = label->GetComponentInChildren<engine::Text>(true)) {
        // Rounded up like the balance: earning 2.5 shows +3.
        text->SetText("+" + NumberFormat::General(std::ceil(earnAmount)));
    } else {
        engine::Log::Error("The earned-money label template '" + _earnedMoneyViewTemplate->name() +
                           "' has no text");
    }
    engine().Destroy(label, _destroyTime);
}

void Balance::BalanceChanged() {
    // Saved before the event, so listeners run with the new amount already handed to the store.
    engine().saves().Save<float>(std::string(SaveId::Balance), _amount);
    Changed.Invoke();
}

}  // namespace hotel
