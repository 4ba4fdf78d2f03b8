/*
 * Switches the view's model with the paying state that the player's animator reports, listening
 * from enable to disable.
 */
#include "game/economy/MoneyPay.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerAnimator.h"

namespace hotel {

void MoneyPay::Inject(engine::Injector& injector) {
    injector.Get(_player);
}

void MoneyPay::OnEnable() {
    if (PlayerAnimator* animator = _player ? _player->Animator() : nullptr) {
        _subscribed = animator;
        _payingToken =
            animator->PayingMoneyChanged.Add([this](bool paying) { OnPayingMoneyChanged(paying); });
    }
    Hide();
}

void MoneyPay::OnDisable() {
    // The token belongs to the animator it came from, so removal goes through the remembered
    // handle and not through _player, which SetPlayer may have changed.
    if (_subscribed) _subscribed->PayingMoneyChanged.Remove(_payingToken);
    _subscribed.Reset();
}

void MoneyPay::OnPayingMoneyChanged(bool paying) {
    if (engine::GameObject* model = CheckedModel()) model->SetActive(paying);
}

}  // namespace hotel
