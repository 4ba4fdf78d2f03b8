/*
 * Drives the worker's running, carrying and paying animations and the banknotes that fly out while
 * it pays. PayMoney starts a routine that waits out an opening delay, announces the payment,
 * empties the hands and then sends one bill per interval. It stops paying when the pay flag is
 * off, the worker moves or the target is gone. Each run carries an id and a stop raises the
 * counter, so an old run that wakes later sees that it is out of date.
 */
#include "game/characters/PlayerAnimator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/haptics/IHapticService.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMovement.h"
#include "game/characters/Stack.h"
#include "game/core/Timer.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"

namespace hotel {

namespace {

constexpr float BillShakeStrength = 90.0f;
constexpr int BillShakeVibrato = 10;
constexpr float BillShakeRandomness = 90.0f;

}  // namespace

void PlayerAnimator::Inject(engine::Injector& injector) {
    injector.Get(_shop);
    injector.Get(_player);
    injector.Get(_timer);
    injector.Get(_hapticService);
}

bool PlayerAnimator::IsItemsInHand() const {
    return _hands && _hands->ItemsCount() > 0;
}

float PlayerAnimator::SpeedRatioLimit() const {
    // Caps the animation, not the walk itself: with a ratio of 0.6, an input of 0.9 plays as 0.6
    // and one of 0.4 stays 0.4.
    return IsItemsInHand() ? _speedRatioWithItems : 1.0f;
}

void PlayerAnimator::PayMoney(engine::Transform& payMoneyPoint) {
    // While a routine is held no second one starts, so repeated calls only refresh the pay flag
    // from the current balance.
    if (!_payingRoutine) _payingRoutine = StartRoutine(Paying(++_payingId, &payMoneyPoint));
    SetMoneyPay(BalanceAmount() > 1.0f);
}

void PlayerAnimator::StopPayMoney() {
    _payingRoutine = {};
    // Puts any earlier run out of date, while the cleared handle above lets the next PayMoney
    // start a new one.
    ++_payingId;
    SetMoneyPay(false);
    PayingMoneyChanged.Invoke(false);
}

void PlayerAnimator::Update() {
    if (!_animator) return;
    if (!_runningParameter.empty() && _playerMovement)
        _animator->SetFloat(_runningParameter,
                            std::min(SpeedRatioLimit(), _playerMovement->CurrentInput().magnitude()));
    if (!_itemsInHandsParameter.empty()) _animator->SetBool(_itemsInHandsParameter, IsItemsInHand());
}

void PlayerAnimator::OnDisable() {
    // The routine dies with the object; forgetting it lets the next PayMoney start paying again.
    if (_payingRoutine) StopPayMoney();
}

engine::Routine PlayerAnimator::Paying(int id, engine::Handle<engine::Transform> payMoneyPoint) {
    co_await engine::WaitForSeconds{_startAnimationDelay};
    // Stopped during the delay (the worker left the zone): nothing was paid, so nothing starts.
    if (id != _payingId) co_return;
    PayingMoneyChanged.Invoke(true);
    // Waits until after the delay, so a worker who leaves early keeps what it carries.
    if (_player) _player->DropItems();
    while (id == _payingId) {
        const bool moving = _playerMovement && _playerMovement->IsMoving();
        // Checked again before each bill, because the worker may walk off or the target may be
        // destroyed while the routine sleeps.
        if (!_moneyPay || moving || !payMoneyPoint) {
            StopPayMoney();
            co_return;
        }
        if (BalanceAmount() < 1.0f) co_return;
        if (_playerMovement) _playerMovement->Rotate(*payMoneyPoint);
        SpawnBill(*payMoneyPoint);
        co_await engine::WaitForSeconds{_moneyBillSpawnInterval};
    }
}

void PlayerAnimator::SpawnBill(engine::Transform& payMoneyPoint) {
    if (!_moneyBillTemplate) {
        if (!_reportedMissingTemplate) {
            _reportedMissingTemplate = true;
            engine::Log::Error("PlayerAnimator on '" + name() +
                               "' has no banknote template; paying shows no bills");
        }
        return;
    }
    engine::GameObject* bill = engine().Instantiate(*_moneyBillTemplate, _moneySpawnStartPoint);
    if (!bill) return;
    engine::Transform& flying = bill->transform();
    // Read once, so the bill heads for where the point was when it appeared, even if the point
    // moves.
    const engine::Vector3 target = payMoneyPoint.position();
    flying.LookAt(target);
    engine::TweenManager& tweens = engine().tweens();
    tweens.Move(flying, target, _oneBillMoveDuration);
    tweens.ShakeRotation(flying, _oneBillMoveDuration, BillShakeStrength, BillShakeVibrato,
                         BillShakeRandomness, true);
    if (_timer && _hapticService) {
        // The delayed call captures the service pointer alone, so it does not depend on this
        // animator still being there.
        OrvexCore::Game::API::IHapticService* service = _hapticService;
        _timer->ExecuteWithDelay([service] { service->Selection(); }, _oneBillMoveDuration);
    }
    // Flight, shake and removal share one duration, so the bill goes as it arrives.
    engine().Destroy(bill, _oneBillMoveDuration);
}

float PlayerAnimator::BalanceAmount() const {
    const Balance* balance = _shop ? _shop->Balance() : nullptr;
    // No shop or no balance reads as 0, which keeps the pay flag off.
    return balance ? balance->Amount() : 0.0f;
}

void PlayerAnimator::SetMoneyPay(bool on) {
    _moneyPay = on;
    if (_animator && !_moneyPayParameter.empty()) _animator->SetBool(_moneyPayParameter, on);
}

}  // namespace hotel
